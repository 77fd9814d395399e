/*
 * Decides whether an advert may be shown, then turns the mediation service's notices into
 * callbacks, events and analytics. A show request stores its callbacks and placement before
 * calling the adapter's hook, and the later notices draw on them. Closing either full-screen
 * format starts one shared cooldown, which holds back interstitials but not rewarded videos.
 * Interstitials are loaded again after closing or a failed show, and after a failed load within a
 * limit on attempts.
 */
#include "economy/ads/AbstractAdManager.h"

#include "economy/ads/AbstractAdConfig.h"
#include "economy/ads/AdsStateChecker.h"
#include "economy/ads/Callbacks.h"
#include "services/analytics/IAnalytics.h"

namespace economy {

using namespace platform;

namespace {

void Send(services::IAnalytics& analytics, const std::string& eventName, EventParameters parameters,
          const std::string& placement)
{
    // Banner failures pass an empty placement, and then the parameter is left out.
    if (!placement.empty())
        parameters["placement"] = placement;
    analytics.CustomEvent(eventName, parameters, services::AnalyticsType::Amplitude, true);
}

}

AbstractAdManager::AbstractAdManager(const AbstractAdConfig& config, services::IAnalytics& analytics,
                                     AdsStateChecker& checker, contracts::AnalyticsStatus sendStatus)
    : _analytics(analytics), _adsConfig(config), _checker(checker), _sendStatus(sendStatus)
{}

void AbstractAdManager::TryShowRewardedVideo(contracts::RewardedCallbacks callbacks, const std::string& placement)
{
    if (!_checker.IsAdsAvailable(placement)) {
        Call(callbacks.OnError, Refused);
        return;
    }

    callbacks = _checker.BeginShowing(std::move(callbacks));
    if (IsSkipRewardedVideo) {
        Log::Warning("The rewarded advert was skipped by its debug switch");
        callbacks.OnFinishedSuccess();
        callbacks.OnClosed();
        return;
    }
    // The notices carry no placement or callbacks, so both must be in place before the hook is
    // called.
    _placement = placement;
    _rewarded = std::move(callbacks);
    Report("ad_rewarded_start", placement);
    ShowRewardedVideo();
}

void AbstractAdManager::ReportRewardedNotReady(const std::string& placement)
{
    OnAdFailedEvent("ad_rewarded_fail", "RewardedVideo is not ready", placement);
}

void AbstractAdManager::RewardedVideoAdOpenedEvent()
{
    EventRewardedVideoAdStarted.Raise();
    // Reset for each video, or a reward from an earlier one would hide a cancel in
    // RewardedVideoAdClosedEvent().
    _rewardedVideoAdRewarded = false;
}

void AbstractAdManager::RewardedVideoAdRewardedEvent()
{
    _rewardedVideoAdRewarded = true;
    Report("ad_rewarded_show", _placement);
    CallOnce(_rewarded.OnFinishedSuccess);
    EventRewardedVideoAdRewarded.Raise();
}

// OnClosed comes before OnCanceled, and a video closed without a reward gets both. The reward
// notice has to arrive before this one for the video to count as watched.
void AbstractAdManager::RewardedVideoAdClosedEvent()
{
    StartInterstitialCooldown();
    CallOnce(_rewarded.OnClosed);
    EventRewardedVideoAdClosed.Raise();
    if (_rewardedVideoAdRewarded)
        return;
    Report("ad_rewarded_cancel", _placement);
    CallOnce(_rewarded.OnCanceled);
    EventRewardedVideoAdCanceled.Raise();
}

void AbstractAdManager::RewardedVideoAdShowFailedEvent(const std::string& errorCode)
{
    OnAdFailedEvent("ad_rewarded_fail", errorCode, _placement);
    CallOnce(_rewarded.OnError, errorCode);
    EventRewardedVideoAdShowFailed.Raise();
}

// Returns true only if the advert was handed to the adapter. A refusal for the cooldown or for
// want of a ready advert returns false and calls neither callback, while the debug switch returns
// false after calling onClosed.
bool AbstractAdManager::ShowInterstitial(Action onClosed, contracts::AdErrorAction onError,
                                         const std::string& placement)
{
    // Sent before the checks, so refused requests are counted too.
    if (_adsConfig.EnabledInterNeededEvent)
        Report("ad_interstitial_needed", placement);
    if (IsSkipInterstitial) {
        Log::Warning("The interstitial was skipped by its debug switch");
        Call(onClosed);
        return false;
    }
    if (_isInterstitialCooldown) {
        Log::Info("Interstitial Cooldown");
        return false;
    }
    if (!IsInterstitialReady()) {
        Log::Info("!IsInterstitialReady()");
        OnAdFailedEvent("ad_interstitial_fail", "Interstitial is not ready", placement);
        return false;
    }

    _onInterstitialClosed = std::move(onClosed);
    _onInterstitialError = std::move(onError);
    _placement = placement;
    Report("ad_interstitial_start", placement);
    OnShowInterstitial();
    return true;
}

void AbstractAdManager::InterstitialAdClosedEvent()
{
    // Started before the callback, so that a callback asking for another interstitial is held
    // back.
    StartInterstitialCooldown();
    CallOnce(_onInterstitialClosed);
    Report("ad_interstitial_show", _placement);
    EventInterstitialAdClosed.Raise();
    LoadInterstitial();
}

void AbstractAdManager::InterstitialAdShowFailedEvent(const std::string& errorCode)
{
    OnAdFailedEvent("ad_interstitial_fail", errorCode, _placement);
    EventInterstitialAdShowFailed.Raise();
    CallOnce(_onInterstitialError, errorCode);
    LoadInterstitial();
}

void AbstractAdManager::InterstitialAdLoadFailedEvent()
{
    EventInterstitialAdLoadFailed.Raise();
    // With the defaults, a failed load is tried again after 5 seconds, up to 100 times in a row;
    // the failure after that finds 100 attempts and stops.
    if (!MayReloadInterstitial(_interstitialReloadAttempts))
        return;
    _interReload.Clear();
    _interReload.After(_adsConfig.InterstitialReloadTimeoutSec, [this] {
        ++_interstitialReloadAttempts;
        LoadInterstitial();
    });
}

bool AbstractAdManager::MayReloadInterstitial(int attempts) const
{
    if (attempts < _adsConfig.IntersitialReloadMaxAttempts)
        return true;
    Log::Info("Max interstitial reload attempts reached");
    return false;
}

void AbstractAdManager::StartInterstitialCooldown()
{
    _isInterstitialCooldown = true;
    // A running cooldown starts over. With 30 seconds, an interstitial closed at 0 and a video
    // closed at 20 block interstitials until 50.
    _interCooldown.Clear();
    _interCooldown.After(_adsConfig.InterstitialTimeout, [this] { _isInterstitialCooldown = false; });
}

void AbstractAdManager::StopInterstitialCooldown()
{
    _isInterstitialCooldown = false;
    _interCooldown.Clear();
}

// Without a loaded banner this only asks for one; the caller has to call again, for instance on
// EventBannerLoaded.
bool AbstractAdManager::DisplayBanner()
{
    if (!_isBannerLoaded) {
        LoadBanner();
        return false;
    }
    ShowBanner();
    return true;
}

void AbstractAdManager::BannerAdLoadedEvent()
{
    _isBannerLoaded = true;
    EventBannerLoaded.Raise();
}

void AbstractAdManager::BannerAdLoadFailedEvent(const std::string& errorCode)
{
    OnAdFailedEvent("ad_banner_fail", errorCode, {});
}

void AbstractAdManager::Report(const std::string& eventName, const std::string& placement)
{
    Send(_analytics, eventName, {}, placement);
}

void AbstractAdManager::OnAdFailedEvent(const std::string& eventName, const std::string& errorCode,
                                        const std::string& placement)
{
    Send(_analytics, eventName, {{"fail_reason", errorCode}}, placement);
}

}
