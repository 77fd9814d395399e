/*
 * Plays rewarded videos with a timer and events instead of a service. TryShowRewardedVideo either
 * refuses or raises the opening events, and after the configured delay EndVideo raises the closing
 * ones and calls back according to the outcome. _isRewardShowing lets one video run at a time.
 */
#include "economy/ads/OkrelAdsSimulator.h"

#include "economy/ads/AdsStateChecker.h"
#include "economy/ads/Callbacks.h"
#include "platform/ServiceSettings.h"

namespace economy {

// A reward case that does not parse becomes RewardWatched, and the delay defaults to 0.3 seconds.
OkrelAdsSimulationConfig::OkrelAdsSimulationConfig(const platform::ServiceSettings& settings)
    : RewardCase(platform::ParseEnum<AdsRewardCase>(settings.String("adverts/simulator/reward_case"))
                     .value_or(AdsRewardCase::RewardWatched)),
      DelayToEndAds(static_cast<float>(settings.Number("adverts/simulator/delay_seconds", 0.3)))
{}

void OkrelAdsSimulator::TryShowRewardedVideo(contracts::RewardedCallbacks callbacks, const std::string& placement)
{
    // The checker also turns away `NoInternet`, which has no video available.
    if (!_checker.IsAdsAvailable(placement) || _isRewardShowing || _config.RewardCase == AdsRewardCase::None) {
        Call(callbacks.OnError, Refused);
        return;
    }

    callbacks = _checker.BeginShowing(std::move(callbacks));
    EventRewardedVideoAvailabilityChanged.Raise(true);
    EventRewardedVideoAdRequested.Raise();
    EventRewardedVideoAdStarted.Raise();
    _isRewardShowing = true;
    _scope.After(_config.DelayToEndAds, [this, callbacks, outcome = _config.RewardCase] {
        EndVideo(outcome, callbacks);
        // Cleared after EndVideo, so a video requested from inside one of its callbacks is
        // refused.
        _isRewardShowing = false;
    });
}

void OkrelAdsSimulator::EndVideo(AdsRewardCase outcome, const contracts::RewardedCallbacks& callbacks)
{
    if (outcome == AdsRewardCase::RewardWatched) {
        EventRewardedVideoAdRewarded.Raise();
        EventRewardedVideoAdClosed.Raise();
        callbacks.OnFinishedSuccess();
        return;
    }
    Call(outcome == AdsRewardCase::CloseReward ? callbacks.OnClosed : callbacks.OnCanceled);
    EventRewardedVideoAdClosed.Raise();
    EventRewardedVideoAdCanceled.Raise();
}

bool OkrelAdsSimulator::ShowInterstitial(platform::Action onClosed, contracts::AdErrorAction, const std::string&)
{
    // The callback runs first, and false then tells the caller that nothing was shown.
    Call(onClosed);
    return false;
}

}
