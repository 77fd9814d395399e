#pragma once

#include "contracts/Enums.h"
#include "platform/Connection.h"
#include "platform/DateTime.h"

#include <string>

namespace contracts {

/// The room that a banner takes, in canvas units.
inline constexpr int BannerHeight = 170;

/// What to do at each end of a rewarded video. The callbacks may run long after the asking screen is gone.
struct RewardedRequest {
    platform::Action Rewarded = {};
    /// Runs when a shown video closes: once after a reward, twice without one.
    platform::Action Cancelled = {};
    platform::Action ClosePopupLostConnection = {};
    bool CanShowUnavailablePopup = false;
    platform::Action CloseUnavailablePopup = {};
};

/// The game's one entry to adverts.
class IAdManager {
public:
    static constexpr auto BoosterRevealCellPlacement = "booster_1";
    static constexpr auto BoosterClearMistakesPlacement = "booster_2";
    static constexpr auto ReviveLevelPlacement = "revive_level";
    static constexpr auto SkipPlacement = "level_up";
    static constexpr auto SkipLevelPlacement = "skip_level";
    static constexpr auto EventExtendPlacement = "event_continue";
    static constexpr auto EventStartNextEventCompletedScreenPlacement = "event_screen_event_completed";
    static constexpr auto EventStartNextTimeOverScreenPlacement = "event_screen_time_over";
    static constexpr auto EventStartNextTimeOverPopupPlacement = "event_popup_time_over";
    static constexpr auto BlockPuzzleCollectExtraPlacement = "zerur_win_collect_extra";
    static constexpr auto StoreCoinsVideoPlacement = "store_coins_video";

    virtual ~IAdManager() = default;

    virtual void Initialize(int adMinimumLevel, const std::string& bannerMinimumLevelSettings,
                            BannerPosition bannerPosition) = 0;

    /// `callback` runs exactly once: when the advert closes, or at once when a rule refuses it.
    virtual void ShowInterstitial(AdPlacementName placementName, platform::Action callback) = 0;
    virtual bool IsInterstitialInProgress() const = 0;
    virtual platform::DateTime LastInterShowTime() const = 0;
    virtual void SetLastInterShowTime(platform::DateTime time) = 0;
    virtual void DisableInter() = 0;

    /// Calls nothing back when no video is ready. A new request replaces the one before.
    virtual void ShowRewarded(const std::string& placementName, RewardedRequest request) = 0;
    /// The same, and grants the booster's hints.
    virtual void ShowRewarded(BoosterType boosterType, RewardedRequest request) = 0;
    virtual bool IsRewardedInProgress() const = 0;

    virtual void DisplayBanner() = 0;
    virtual bool IsDisplayBanner() const = 0;
    virtual BannerPosition GetBannerPosition() const = 0;
};

}
