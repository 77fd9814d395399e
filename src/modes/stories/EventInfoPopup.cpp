/*
 * Runs a paged dialog in two forms, told apart by IsStartPopup: the full one with the welcome
 * page, which reports to analytics, and a shorter one, which does not. Initialize settles the form
 * and the event, and ShowPanel then listens to the pager. Both ways out pass through HideWith.
 */
#include "modes/stories/EventInfoPopup.h"

#include "modes/stories/EventEntrance.h"
#include "modes/widgets/BackKeyTaker.h"

namespace modes {

using contracts::EventInfoData;

EventInfoPopup::EventInfoPopup(const DetectiveStoriesParams& params, data::IDetectiveSaveData& save,
                               contracts::IAnalyticsManager& analytics, contracts::IMainMediator& mediator,
                               platform::BackKey& backKey)
    : _params(params), _save(save), _analytics(analytics), _mediator(mediator), _backKey(backKey)
{}

void EventInfoPopup::Initialize(const framework::UIPanelData& data)
{
    PagedDialog::Initialize(data);
    // Sets the page count that IsStartPopup reads, so it has to run before ShowPanel asks for the
    // form.
    InitPages(DataOrDefault<EventInfoData>().page);
    _clock.UpdateEventTime();
    if (const auto* event = _params.CurrentEvent()) {
        _eventId = event->id;
        _picture = DetectiveStoriesPicture::Of(_params, 0);
    }
}

void EventInfoPopup::ShowPanel(bool showInstant)
{
    PagedDialog::ShowPanel(showInstant);
    WhileShown().Own(TakeBackKey(_backKey, *this, framework::Layer::Prompt, [this] { Close(); }));
    WhileShown().Listen(Pager()->ElementChanged, [this] { OnPageChanged(); });
    if (IsStartPopup()) {
        _save.IncreaseShowCountStartPopup();
        _analytics.ds_start_popup_show(_eventId);
    }
}

void EventInfoPopup::DeInitialize()
{
    // Stored at teardown for either form, and skipped once the flag is set.
    if (!_save.IsShowedStartPopup())
        _save.StoreShowedStartPopup(true);
    PagedDialog::DeInitialize();
}

void EventInfoPopup::OnPageChanged()
{
    _clock.UpdateEventTime();
    // Pages count from 0 and steps from 1, so page index 1 is reported as step 2. A swipe that
    // settles back on its page reports a step as well.
    if (IsStartPopup())
        _analytics.ds_start_popup_step(_eventId, CurrentPage() + 1);
}

void EventInfoPopup::GotoSceneDetectiveStories()
{
    // Hide passes an empty action, so the payload's on_closed is not called on this route.
    Hide();
    // The short form stands over the event screen already.
    if (!IsStartPopup())
        return;
    _analytics.ds_start_popup_transition(_eventId);
    EventEntrance(_params, _save, _analytics, _mediator).GotoSceneDetectiveStories();
}

void EventInfoPopup::Close()
{
    if (IsStartPopup())
        _analytics.ds_start_popup_close(_eventId);
    HideWith(DataOrDefault<EventInfoData>().on_closed);
}

void EventInfoPopup::HideWith(platform::Action onClosed)
{
    InvokeHidePanel(std::move(onClosed));
    // Raised with or without a callback, so listeners hear of both ways out.
    OnHide.Raise();
}

}
