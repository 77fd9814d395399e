/*
 * Backs the popup that offers a video for more time or for the next event. Showing it takes the
 * back key and records the view. Both requests go through _videos, and a granted reward and Close
 * alike end in Hide, which drops the pending listener before it hands on_closed to the panel.
 */
#include "modes/stories/EventFinishedPopup.h"

#include "contracts/IAdManager.h"
#include "contracts/IAnalyticsManager.h"
#include "contracts/Payloads.h"
#include "data/saves/IDetectiveSaveData.h"
#include "modes/stories/DetectiveStoriesParams.h"
#include "modes/widgets/BackKeyTaker.h"

namespace modes {

// value() throws without a current event, so one must be set when the popup is built. The id is
// kept from then on, and the reports name the same event even if the current one changes.
EventFinishedPopup::EventFinishedPopup(DetectiveStoriesParams& params, data::IDetectiveSaveData& save,
                                       contracts::IAdManager& ads, contracts::IAnalyticsManager& analytics,
                                       platform::BackKey& backKey)
    : _params(params),
      _save(save),
      _analytics(analytics),
      _backKey(backKey),
      _eventId(params.CurrentEventId().value()),
      _videos(ads, analytics, params)
{}

void EventFinishedPopup::ShowPanel(bool showInstant)
{
    UIPanel::ShowPanel(showInstant);
    WhileShown().Own(TakeBackKey(_backKey, *this, framework::Layer::Prompt, [this] { Close(); }));
    _save.IncreaseShowCountAddTimePopup();
    _save.ShowExtendEventDialog(_eventId);
    _analytics.ds_add_time_popup_show(_eventId);
}

QString EventFinishedPopup::Extension() const
{
    return _params.GetTextExtension();
}

void EventFinishedPopup::ExtendEvent()
{
    _analytics.ds_add_time_popup_click(_eventId);
    _videos.RequestExtension([this] { Hide(); });
}

void EventFinishedPopup::StartNextEvent()
{
    // The flag stays off while the request runs. The second callback turns it on again when the
    // advert is cancelled or one of its notices is closed.
    Set(_canStartNextEvent, false);
    _videos.RequestNextEvent(
        contracts::IAdManager::EventStartNextTimeOverPopupPlacement, [this] { Hide(); },
        [this] { Set(_canStartNextEvent, true); });
}

void EventFinishedPopup::Close()
{
    _analytics.ds_add_time_popup_close(_eventId);
    Hide();
}

void EventFinishedPopup::Hide()
{
    _videos.StopListening();
    InvokeHidePanel(DataOrDefault<contracts::EventFinishedData>().on_closed);
}

}
