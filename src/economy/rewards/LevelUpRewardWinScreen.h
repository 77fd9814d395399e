/*
 * Declares the panel that offers a reward pack, with the properties its QML view reads and the
 * methods it calls. Initialize must run before ShowPanel, because it fills in the pack and the ID
 * that ShowPanel reports. The services are held by reference and must outlive the panel; only the
 * coin counter is owned.
 */
#pragma once

#include "contracts/Enums.h"
#include "economy/rewards/ILevelUpRewardParams.h"
#include "economy/shop/ShopCoinsCounter.h"
#include "framework/panels/UIPanel.h"

namespace contracts {
class IAdManager;
class IAnalyticsManager;
class IGameState;
class IMainMediator;
}

namespace framework {
class AudioManager;
}

namespace economy {

class WinNavigation;
class RewardGranter;

/// Takes the win screen's place once enough levels are done, and offers a pack. Its payload is a
/// `contracts::LevelUpRewardWinData`.
class LevelUpRewardWinScreen : public framework::UIPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the panel manager")
    Q_PROPERTY(economy::ShopCoinsCounter* coins READ Coins CONSTANT)
    Q_PROPERTY(int revealCell READ RevealCell NOTIFY changed)
    Q_PROPERTY(int clearMistakes READ ClearMistakes NOTIFY changed)
    Q_PROPERTY(int skip READ Skip NOTIFY changed)
    Q_PROPERTY(QString packCoins READ PackCoins NOTIFY changed)
    Q_PROPERTY(int packCoinCount READ PackCoinCount NOTIFY changed)
    Q_PROPERTY(bool needsVideo MEMBER _enabledAds NOTIFY changed)
    Q_PROPERTY(bool canCollect MEMBER _canCollect NOTIFY changed)
    Q_PROPERTY(int bannerInset MEMBER _bannerInset NOTIFY changed)

public:
    LevelUpRewardWinScreen(ILevelUpRewardParams& params, RewardGranter& granter, WinNavigation& navigation,
                           contracts::IAdManager& ads, contracts::IAnalyticsManager& analytics,
                           contracts::IMainMediator& mediator, contracts::IGameState& level,
                           framework::AudioManager& audio, std::unique_ptr<ShopCoinsCounter> coins);

    void Initialize(const framework::UIPanelData& data) override;
    void ShowPanel(bool showInstant) override;
    void UpdateState();

    // The pointer is good only as long as the panel, which owns the counter.
    ShopCoinsCounter* Coins() const { return _coins.get(); }
    int RevealCell() const { return _pack.Booster_1; }
    int ClearMistakes() const { return _pack.Booster_2; }
    int Skip() const { return _pack.Skip; }
    /// The number that `PackCoins` spells, for the noun beside it to agree with.
    int PackCoinCount() const { return _pack.Coins; }
    /// Empty when the pack has none, or the install has no shop.
    QString PackCoins() const;

    // Grants the pack at once or after a rewarded video, then leaves. If the video doesn't pay,
    // the panel stays and the pack can be collected again.
    Q_INVOKABLE void OnCollect();
    /// Declines the pack.
    Q_INVOKABLE void NextLevel();
    Q_INVOKABLE void GotoShop();

Q_SIGNALS:
    /// The entrance begins.
    void entered();
    // Follows `entered` directly, and comes again without it when the shop opened from this panel
    // closes.
    void celebrated();

private:
    void Enter();
    void Leave(bool enabledInterstitial);

    ILevelUpRewardParams& _params;
    RewardGranter& _granter;
    WinNavigation& _navigation;
    contracts::IAdManager& _ads;
    contracts::IAnalyticsManager& _analytics;
    contracts::IMainMediator& _mediator;
    contracts::IGameState& _level;
    framework::AudioManager& _audio;
    std::unique_ptr<ShopCoinsCounter> _coins;
    // Needed on the way to the menu, where a passed tutorial can lead to the cases instead.
    contracts::Difficulty _passedDifficulty{};
    int _packId = 0;
    LevelUpRewardPack _pack;
    bool _enabledAds = false;
    bool _canCollect = true;
    // Set by the first Leave and not reset, so a decline and a late reward can't both navigate.
    bool _leaving = false;
    // Stays 0 unless a banner is displayed at the top when the panel is initialized.
    int _bannerInset = 0;
};

}
