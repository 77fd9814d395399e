/*
 * Turns a rewarded video into one report to the screen that asked for it. Await listens for the
 * event in _params that announces the reward, then the advert is shown, and its reward handler
 * tells _params.
 */
#include "modes/stories/EventVideos.h"

#include "contracts/IAdManager.h"
#include "contracts/IAnalyticsManager.h"
#include "modes/stories/DetectiveStoriesParams.h"

namespace modes {

using contracts::IAdManager;
using platform::Action;

void EventVideos::RequestExtension(Action granted)
{
    Await(_params.EventExtended, std::move(granted));
    // The handler holds _params and not this object, so a reward is still passed on after the
    // screen has gone. _params must outlive the advert.
    _ads.ShowRewarded(IAdManager::EventExtendPlacement,
                      {.Rewarded = [&params = _params] { params.OnEventExtended(); }});
}

void EventVideos::RequestNextEvent(const std::string& placement, Action granted, Action mayAskAgain)
{
    Await(_params.NextEventStarted, std::move(granted));
    const auto* next = _params.GetEventWithMinPriority();
    if (const auto current = _params.CurrentEventId())
        _analytics.ds_start_next_event(next ? next->id : 0, *current, placement);

    // Bound to _lifetime, which StopListening leaves alone, so the callback does not depend on the
    // reward listener.
    const Action ended = _lifetime.Guard(std::move(mayAskAgain));
    _ads.ShowRewarded(placement, {.Rewarded = [&params = _params] { params.OnNextEventStarted(); },
                                  .Cancelled = ended,
                                  .ClosePopupLostConnection = ended,
                                  .CanShowUnavailablePopup = true,
                                  .CloseUnavailablePopup = ended});
}

void EventVideos::Await(const platform::Event<>& reward, Action granted)
{
    // The advert service forgets the earlier request too.
    StopListening();
    _request.Listen(reward, [this, granted = std::move(granted)] {
        // Clearing the scope can destroy this lambda and its captures, so the callback is copied
        // out first. It runs last, when the old request is gone, and may therefore start a new
        // one.
        const auto report = granted;
        StopListening();
        report();
    });
}

}
