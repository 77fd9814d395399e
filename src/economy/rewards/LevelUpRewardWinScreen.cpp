/*
 * Runs the reward screen from opening to exit. Initialize reads the payload and looks up the pack,
 * ShowPanel blocks input until Enter runs after the fade-in delay, and then the player collects or
 * declines. A granted pack and a decline both lead to Leave, which acts once and hands over to
 * WinNavigation. Collecting may first need a rewarded video, so the grant itself holds no pointer
 * to the screen.
 */
#include "economy/rewards/LevelUpRewardWinScreen.h"

#include "contracts/IAdManager.h"
#include "contracts/IAnalyticsManager.h"
#include "contracts/IGameState.h"
#include "contracts/IMainMediator.h"
#include "economy/rewards/RewardGranter.h"
#include "economy/rewards/WinNavigation.h"
#include "framework/sound/AudioManager.h"

namespace economy {

using namespace contracts;

namespace {

constexpr double FadeInDelay = 0.5;

}

LevelUpRewardWinScreen::LevelUpRewardWinScreen(ILevelUpRewardParams& params, RewardGranter& granter,
                                               WinNavigation& navigation, IAdManager& ads, IAnalyticsManager& analytics,
                                               IMainMediator& mediator, IGameState& level,
                                               framework::AudioManager& audio, std::unique_ptr<ShopCoinsCounter> coins)
    : _params(params),
      _granter(granter),
      _navigation(navigation),
      _ads(ads),
      _analytics(analytics),
      _mediator(mediator),
      _level(level),
      _audio(audio),
      _coins(std::move(coins))
{}

void LevelUpRewardWinScreen::Initialize(const framework::UIPanelData& data)
{
    UIPanel::Initialize(data);
    const auto payload = DataOrDefault<LevelUpRewardWinData>();
    _passedDifficulty = payload.LevelLocation.Difficulty;
    _packId = payload.PackId;
    // The screen keeps its own copy, so the pack it shows is the one that OnCollect grants.
    _pack = _params.GetPackById(_packId);
    if (_ads.IsDisplayBanner() && _ads.GetBannerPosition() == BannerPosition::Top)
        _bannerInset = BannerHeight;
}

void LevelUpRewardWinScreen::ShowPanel(bool showInstant)
{
    UIPanel::ShowPanel(showInstant);
    // Enter turns input back on after FadeInDelay, so the player can't collect or decline during
    // the first half second.
    SetInteractable(false);
    WhileShown().After(FadeInDelay, [this] { Enter(); });
    UpdateState();
    _analytics.win_screen_level_up_reward_appear(_level.LevelData().Id, _packId);
}

void LevelUpRewardWinScreen::Enter()
{
    SetInteractable(true);
    _audio.PlayOnce("win");
    Q_EMIT entered();
    Q_EMIT celebrated();
}

void LevelUpRewardWinScreen::UpdateState()
{
    // This copy serves the view and the analytics; OnCollect asks the params again before it
    // decides about a video.
    Set(_enabledAds, _params.NeedWatchAdsForRewards());
}

QString LevelUpRewardWinScreen::PackCoins() const
{
    return _pack.Coins > 0 && _coins->IsShopEnabled() ? ShopCoinsCounter::GetCoinsText(_pack.Coins) : QString();
}

void LevelUpRewardWinScreen::OnCollect()
{
    _analytics.win_screen_level_up_reward_collect(_level.LevelData().Id, _packId, _enabledAds);
    // Set before anything is granted, so the view can shut out a second tap. Only the callbacks
    // for a video that didn't pay set it back.
    Set(_canCollect, false);

    // Captures the granter by reference and the pack by value, but not `this`, since a video may
    // pay after the screen is gone. Leaving does concern the screen, so that part alone goes
    // through the guard. The grant comes first, so the reward is saved before navigation starts.
    const auto collect = [&granter = _granter, pack = _pack, leave = WhileShown().Guard([this] { Leave(false); })] {
        granter.CollectBonuses(pack);
        leave();
    };
    if (!_params.NeedWatchAdsForRewards()) {
        collect();
        return;
    }
    // A cancelled video, a lost connection and an unavailable video share this callback, which
    // lets the player try again.
    const auto enableCollect = WhileShown().Guard([this] { Set(_canCollect, true); });
    _ads.ShowRewarded(BoosterType::Skip, {.Rewarded = collect,
                                          .Cancelled = enableCollect,
                                          .ClosePopupLostConnection = enableCollect,
                                          .CanShowUnavailablePopup = true,
                                          .CloseUnavailablePopup = enableCollect});
}

void LevelUpRewardWinScreen::NextLevel()
{
    _analytics.win_screen_level_up_reward_decline(_level.LevelData().Id, _packId, _enabledAds);
    Leave(true);
}

// The flag counts only on the way to the next level: a decline passes true and a collected pack
// false. The way to the menu asks for an interstitial in both cases.
void LevelUpRewardWinScreen::Leave(bool enabledInterstitial)
{
    // Returns the old value while setting the flag: the first call reads false and goes on, later
    // ones read true and stop.
    if (std::exchange(_leaving, true))
        return;
    SetInteractable(false);
    const auto hide = WhileShown().Guard([this] { InvokeHidePanel(); });
    if (_navigation.LeadsToMenu()) {
        // The panel is handed over to be hidden later, once the menu has been asked for, which may
        // be after an ad.
        _navigation.GoToMainMenu(_passedDifficulty, hide);
        return;
    }
    _navigation.GotoNextLevel(enabledInterstitial);
    hide();
}

void LevelUpRewardWinScreen::GotoShop()
{
    _mediator.ShowShop({.onClose = WhileShown().Guard([this] { Q_EMIT celebrated(); })});
    _analytics.store_open("level_up");
}

}
