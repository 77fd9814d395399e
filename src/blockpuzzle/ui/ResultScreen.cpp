/*
 * Fills the end-of-run screen when a turn ends with or without a best score, and carries out its
 * buttons. Both events lead to `Present`, which copies the result into the properties, may ask for
 * an extra reward popup, and then notifies and shows the view. The popup answers later through
 * `AddKeysToReward`, which raises the same key count that `GoToMainMenu` hands over. Key counts
 * pass through one clamp on their way to `int`.
 */
#include "blockpuzzle/ui/ResultScreen.h"

#include "blockpuzzle/BlockPuzzleGameHandler.h"
#include "blockpuzzle/game/TurnProcessor.h"
#include "blockpuzzle/persistence/BlockPuzzleUserData.h"
#include "blockpuzzle/views/Board.h"
#include "contracts/IAdManager.h"
#include "contracts/IAds.h"
#include "contracts/IAnalyticsManager.h"
#include "contracts/IMainMediator.h"
#include "data/saves/ICommonSaveData.h"
#include "economy/rewards/ILevelUpRewardParams.h"
#include "framework/sound/AudioManager.h"

#include <QBuffer>

namespace blockpuzzle {

using namespace contracts;
using namespace platform;

namespace {

constexpr double FadeSeconds = 1.5;

// Packs the picture into the URL itself as base64 PNG, so the view can load it without a file or
// an image provider.
QUrl ToDataUrl(const QImage& picture)
{
    QBuffer png;
    picture.save(&png, "PNG");
    return QUrl("data:image/png;base64," + QString::fromLatin1(png.data().toBase64()));
}

// Clamps before the cast, because converting a double outside the range of `int` is undefined. A
// negative count becomes 0, 3e9 becomes 2147483647, and a fraction is cut off.
int ToCount(double count)
{
    return static_cast<int>(std::clamp<double>(count, 0, std::numeric_limits<int>::max()));
}

}

ResultScreen::ResultScreen(Lazy<BlockPuzzleGameHandler> gameHandler, const Board& board,
                           const BlockPuzzleUserData& userData, data::ICommonSaveData& commonSaveData,
                           economy::IBlockPuzzleLevelUpRewardParams& rewardParams, framework::AudioManager& audio,
                           std::unique_ptr<economy::ShopCoinsCounter> coins, Lazy<IMainMediator> mediator,
                           Lazy<IAds> ads, Lazy<IAdManager> adManager, Lazy<IAnalyticsManager> analytics)
    : Dialog(FadeSeconds),
      _gameHandler(gameHandler),
      _board(board),
      _userData(userData),
      _commonSaveData(commonSaveData),
      _rewardParams(rewardParams),
      _audio(audio),
      _coins(std::move(coins)),
      _mediator(mediator),
      _ads(ads),
      _adManager(adManager),
      _analytics(analytics)
{
    _scope.Listen(TurnProcessor::AttemptFinishedWithBestScore,
                  [this](const AttemptResult& result) { Present(result, true); });
    _scope.Listen(TurnProcessor::AttemptFinishedWithoutBestScore,
                  [this](const AttemptResult& result) { Present(result, false); });
}

void ResultScreen::GoToMainMenu()
{
    // Blocks further presses while the interstitial is up, since the way to the menu continues in
    // its callback.
    SetInteractable(false);
    // `_keysGained` is read when the callback runs, so it includes an extra reward added by then.
    _adManager->ShowInterstitial(AdPlacementName::BlockPuzzleWinScreenMain,
                                 _scope.Guard([this] { _gameHandler->GoToMainMenu(_keysGained); }));
}

void ResultScreen::GetMoreKeys()
{
    _gameHandler->StopGame();
    _gameHandler->StartGame(AdPlacementName::BlockPuzzleNewGameWinScreen);
}

void ResultScreen::GotoShop()
{
    _mediator->ShowShop();
    _analytics->store_open("zerur_win_screen");
}

void ResultScreen::Present(const AttemptResult& result, bool isBest)
{
    _ads->HideBanner();
    _isBest = isBest;
    _score = QString::number(result.EarnedScore);
    _bestScore = QString::number(_userData.BestScore());
    _keysGained = ToCount(static_cast<double>(result.EarnedKeys));
    _preview = ToDataUrl(_board.TakeLevelSnapshot());
    _offersNewChapter = CanOpenNewChapter();
    // The same screen serves run after run, so an offer left from the last one is reset here.
    _offeringExtra = false;
    // Comes before the offer, which asks the counter whether the shop is enabled.
    _coins->UpdateState();
    // Comes before `changed`, so that one signal also tells the view whether the popup covers it.
    OfferExtraReward();
    Q_EMIT changed();
    Show();
    _audio.PlayOnce(isBest ? "win" : "block_over");
}

bool ResultScreen::CanOpenNewChapter() const
{
    // The keys are one way to a new chapter; either tutorial condition is enough without them.
    const auto& chapters = _commonSaveData.GetBlockPuzzleSaveData();
    return chapters.CanOpenNewChapter(ToCount(static_cast<double>(_userData.Keys()))) ||
           chapters.CanShowTutorialSecondChapter() || chapters.CanShowTutorialThirdChapter();
}

void ResultScreen::OfferExtraReward()
{
    if (!_rewardParams.CanShowWinScreen())
        return;
    const auto pack = _rewardParams.GetPackById(_rewardParams.GetPackId());
    // Rounds up, so a small gain still earns something: 5 keys at a multiplier of 0.5 give 2.5 and
    // are offered as 3.
    const int keys = ToCount(std::ceil(pack.KeyMultiplier * static_cast<float>(_keysGained)));
    // With no keys to give, coins alone justify the popup, and then just while the shop is
    // enabled.
    if (keys == 0 && !(pack.Coins > 0 && _coins->IsShopEnabled()))
        return;
    _offeringExtra = true;
    _mediator->ShowCollectExtraPopup(
        {keys, pack.Coins, _scope.Guard([this](int granted) { AddKeysToReward(granted); })});
}

void ResultScreen::AddKeysToReward(int keys)
{
    // Adds as doubles, so the sum cannot overflow `int` before it is clamped.
    _keysGained = ToCount(static_cast<double>(_keysGained) + keys);
    // Asked again because the stored keys may have changed since `Present`.
    _offersNewChapter = CanOpenNewChapter();
    _offeringExtra = false;
    Q_EMIT changed();
}

}
