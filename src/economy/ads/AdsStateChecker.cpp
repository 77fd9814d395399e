/*
 * Decides whether a rewarded video may start, from a showing flag, the advert service's readiness
 * and a short pause. BeginShowing sets the flag and wraps the caller's callbacks, and whichever
 * wrapped callback fires clears the flag and starts the pause.
 */
#include "economy/ads/AdsStateChecker.h"

#include "economy/ads/AbstractAdManager.h"
#include "economy/ads/Callbacks.h"
#include "platform/Clock.h"

namespace economy {

bool AdsStateChecker::IsAdsAvailable(const std::string& placement)
{
    const auto reason = Reason();
    if (reason == CantShowReason::NotAvailable) {
        if (auto* manager = dynamic_cast<AbstractAdManager*>(&*_ads))
            manager->ReportRewardedNotReady(placement);
    }
    return reason == CantShowReason::None;
}

AdsStateChecker::CantShowReason AdsStateChecker::Reason() const
{
    constexpr double PauseSeconds = 0.5;
    // The order matters: a video in progress is reported as UnderShowing, so IsAdsAvailable sends
    // no "not ready" report for it.
    if (_isUnderShowing)
        return CantShowReason::UnderShowing;
    if (!_ads->IsRewardedVideoAvailable())
        return CantShowReason::NotAvailable;
    // After a video that ended at 10.0, a request at 10.5 is still refused and one at 10.6 passes.
    // The initial time of -1 leaves the start of the clock free.
    if (_clock.Elapsed() <= _lastShowingTime + PauseSeconds)
        return CantShowReason::Timer;
    return CantShowReason::None;
}

contracts::RewardedCallbacks AdsStateChecker::BeginShowing(contracts::RewardedCallbacks callbacks)
{
    _isUnderShowing = true;
    const auto extend = [this](auto callback) {
        return [this, callback](const auto&... errorCode) {
            // A caller that throws must not bar videos for good.
            platform::Guarded([&] { Call(callback, errorCode...); });
            // Runs after the caller's callback, so a check made inside that callback still finds a
            // video showing.
            RewardVideoCallback();
        };
    };
    return {extend(std::move(callbacks.OnClosed)), extend(std::move(callbacks.OnFinishedSuccess)),
            extend(std::move(callbacks.OnCanceled)), extend(std::move(callbacks.OnError))};
}

void AdsStateChecker::RewardVideoCallback()
{
    _isUnderShowing = false;
    _lastShowingTime = _clock.Elapsed();
}

}
