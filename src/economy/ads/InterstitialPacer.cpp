/*
 * Takes an interstitial request through its rules and calls the requester back, at once when no
 * advert starts and otherwise when it ends. Show checks whether the placement is on offer, then
 * the level and interval rules, then tries to start; a started advert keeps the callback in
 * _callback until Finish. Start has to run before the first Show, since it sets the minimum level
 * and subscribes to the events that lead to Finish. _inProgress is true between a successful start
 * and Finish, and blocks a second advert meanwhile.
 */
#include "economy/ads/InterstitialPacer.h"

#include "contracts/IAnalyticsManager.h"
#include "contracts/IInterstitialsParams.h"
#include "data/config/CommonGameConfig.h"
#include "data/saves/ICommonSaveData.h"
#include "economy/ads/AppOpenManager.h"
#include "economy/ads/Callbacks.h"
#include "economy/ads/LevelsPlayed.h"
#include "platform/Clock.h"

namespace economy {

using namespace platform;
using contracts::AdPlacementName;

void InterstitialPacer::Start(int minimumLevel)
{
    _minimumLevel = minimumLevel;
    _scope.Listen(_services.Ads.EventInterstitialAdClosed, [this] { Finish("AdClosed"); });
    _scope.Listen(_services.Ads.EventInterstitialAdShowFailed, [this] { Finish("AdFailed"); });
    _scope.Listen(_services.Relay.OnInterstitialDisplayFailedEvent,
                  [this](const AdError& error) { OnDisplayFailed(error); });
}

void InterstitialPacer::Show(AdPlacementName placement, Action callback)
{
    if (IsOffered(placement)) {
        // Sent for an offered placement even when a rule below then holds the advert back, so
        // needed can outnumber start.
        _services.Analytics->ad_interstitial_needed(placement);
        // TryStart comes last because it has side effects: it reports a start to analytics and
        // asks the service to show.
        if (PassesProgressRule() && PassesIntervalRule() && !_inProgress && TryStart(placement)) {
            _callback = std::move(callback);
            return;
        }
    }
    Call(std::move(callback));
}

bool InterstitialPacer::IsOffered(AdPlacementName placement) const
{
    const auto& common = _services.Common;
    return !Disabled && common.TutorialsFinished() && _placements.IsEnabledPlacement(placement) &&
           _clock.Now() >= common.LastShowedAppOpenAdDate().AddSeconds(*AppOpenManager::InterAfterAppOpenTimeout);
}

bool InterstitialPacer::PassesProgressRule() const
{
    if (_services.Levels.Reach(_minimumLevel))
        return true;
    Log::Info(":::: Interstitial Ad level progress requirement not met: {} / {} levels completed. "
              "Interstitial suspended. ::::",
              _services.Levels.OnMap(), _minimumLevel);
    return false;
}

bool InterstitialPacer::PassesIntervalRule() const
{
    const double elapsed = (_clock.Now() - LastShowTime).TotalSeconds();
    const int limit = _config.InterstitialTimeout();
    // The bound is strict: with a limit of 60, exactly 60 seconds is still too early and 60.5
    // passes.
    if (elapsed > limit)
        return true;
    Log::Info(":::: Interstitial Ad Interval not exhausted: {} / {} seconds. Interstitial suspended. ::::", elapsed,
              limit);
    return false;
}

bool InterstitialPacer::TryStart(AdPlacementName placement)
{
    _services.Analytics->ad_interstitial_start(placement);
    // The interval rule paces the game's interstitials, so the service's own cool-down must not.
    _services.Ads.StopInterstitialCooldown();
    if (!_services.Ads.ShowInterstitial({}, {}, {})) {
        ReportNotShown(placement);
        return false;
    }
    Log::Info("-inter Show placement: {}", NameOf(placement));
    _services.Analytics->ad_interstitial_show(placement);
    _inProgress = true;
    _shownPlacement = placement;
    LastShowTime = _clock.Now();
    return true;
}

void InterstitialPacer::ReportNotShown(AdPlacementName placement)
{
    if (!_services.Ads.IsSkipInterstitial) {
        if (!_services.Ads.IsInterstitialAvailable())
            _services.Analytics->ad_interstitial_fail(placement, "Interstitial is not ready", "");
        Log::Info("-inter Fail placement: {}", NameOf(placement));
    }
    Log::Info("-inter Fail placement (continue): {}", NameOf(placement));
    Log::Info("Ads:: :::: isInterstitialReady - False ::::");
}

void InterstitialPacer::Finish(const char* ending)
{
    Log::Info("-inter {} placement: {}", ending, NameOf(_shownPlacement));
    Log::Info("-inter Finished placement: {}", NameOf(_shownPlacement));
    // Cleared before the callback, so that a callback asking for another interstitial is held by
    // the interval counted from now, not by this one.
    _inProgress = false;
    LastShowTime = _clock.Now();
    _services.Ads.StopInterstitialCooldown();
    _services.Common.IncrementAdsViewed();
    CallOnce(_callback);
}

// Only reports the error; _callback and _inProgress are left for Finish.
void InterstitialPacer::OnDisplayFailed(const AdError& error)
{
    Log::Info("-inter DisplayFailed placement: {}", NameOf(_shownPlacement));
    _services.Analytics->ad_interstitial_fail(_shownPlacement, error.Code, error.Message);
}

}
