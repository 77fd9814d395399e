/*
 * Declares the result screen as a set of view properties that share one `changed` signal, so a new
 * result reaches QML as a whole. The private methods fill the fields behind them, and the
 * invokable ones are the exits a player can choose. `_offeringExtra` ties the two halves together:
 * it marks the time between asking for the popup and its answer, and hides the coins meanwhile.
 */
#pragma once

#include "blockpuzzle/game/TurnResults.h"
#include "blockpuzzle/ui/Dialog.h"
#include "economy/shop/ShopCoinsCounter.h"
#include "platform/Container.h"

#include <QUrl>

namespace contracts {
class IAdManager;
class IAds;
class IAnalyticsManager;
class IMainMediator;
}
namespace economy {
class IBlockPuzzleLevelUpRewardParams;
}
namespace framework {
class AudioManager;
}

namespace blockpuzzle {

class BlockPuzzleGameHandler;
class BlockPuzzleUserData;
class Board;

/// Closes a run: its score and keys, the last board, the extra reward, and the way on.
class ResultScreen : public blockpuzzle::Dialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Belongs to the mini-game")
    Q_PROPERTY(bool isBest MEMBER _isBest NOTIFY changed)
    Q_PROPERTY(QString score MEMBER _score NOTIFY changed)
    Q_PROPERTY(QString bestScore MEMBER _bestScore NOTIFY changed)
    Q_PROPERTY(int keysGained MEMBER _keysGained NOTIFY changed)
    Q_PROPERTY(QUrl preview MEMBER _preview NOTIFY changed)
    Q_PROPERTY(bool offersNewChapter MEMBER _offersNewChapter NOTIFY changed)
    Q_PROPERTY(bool showsCoins READ ShowsCoins NOTIFY changed)
    Q_PROPERTY(economy::ShopCoinsCounter* coins READ Coins CONSTANT)

public:
    // Takes ownership of the coin counter alone; the objects passed by reference must outlive the
    // screen.
    ResultScreen(platform::Lazy<BlockPuzzleGameHandler> gameHandler, const Board& board,
                 const BlockPuzzleUserData& userData, data::ICommonSaveData& commonSaveData,
                 economy::IBlockPuzzleLevelUpRewardParams& rewardParams, framework::AudioManager& audio,
                 std::unique_ptr<economy::ShopCoinsCounter> coins, platform::Lazy<contracts::IMainMediator> mediator,
                 platform::Lazy<contracts::IAds> ads, platform::Lazy<contracts::IAdManager> adManager,
                 platform::Lazy<contracts::IAnalyticsManager> analytics);

    /// The popup with the extra reward lies over it.
    bool IsOfferingExtra() const { return _offeringExtra; }

    Q_INVOKABLE void GoToMainMenu();
    Q_INVOKABLE void GetMoreKeys();
    Q_INVOKABLE void GotoShop();

private:
    // Lends the counter to QML while `_coins` keeps owning it. The pointer is not replaced after
    // construction, which lets the property be constant.
    economy::ShopCoinsCounter* Coins() const { return _coins.get(); }
    // Depends on `_offeringExtra`, so each change of that flag has to be followed by `changed`.
    bool ShowsCoins() const { return _coins->IsShopEnabled() && !_offeringExtra; }
    void Present(const AttemptResult& result, bool isBest);
    bool CanOpenNewChapter() const;
    void OfferExtraReward();
    void AddKeysToReward(int keys);

    platform::Lazy<BlockPuzzleGameHandler> _gameHandler;
    // Drawn for the preview at the moment of `Present`, so it must still hold the finished run's
    // blocks then.
    const Board& _board;
    const BlockPuzzleUserData& _userData;
    data::ICommonSaveData& _commonSaveData;
    economy::IBlockPuzzleLevelUpRewardParams& _rewardParams;
    framework::AudioManager& _audio;
    std::unique_ptr<economy::ShopCoinsCounter> _coins;
    platform::Lazy<contracts::IMainMediator> _mediator;
    platform::Lazy<contracts::IAds> _ads;
    platform::Lazy<contracts::IAdManager> _adManager;
    platform::Lazy<contracts::IAnalyticsManager> _analytics;

    bool _isBest = false;
    QString _score;
    QString _bestScore;
    // Starts as the run's own keys and grows when the extra reward is granted.
    int _keysGained = 0;
    QUrl _preview;
    bool _offersNewChapter = false;
    // Raised when the popup is requested, lowered by its answer or by the next `Present`.
    bool _offeringExtra = false;
    // Declared last and so destroyed first, before the members that its callbacks use.
    platform::Scope _scope;
};

}
