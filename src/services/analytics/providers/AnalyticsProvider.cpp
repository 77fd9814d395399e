/*
 * Routes events to one outside service. Mask and consent are checked before readiness, so a
 * refused event is dropped, while an allowed one that comes too early is queued.
 */
#include "services/analytics/providers/AnalyticsProvider.h"

#include "platform/Log.h"
#include "services/analytics/OkrelAdsAnalytics.h"

namespace services {

AnalyticsProvider::AnalyticsProvider(OkrelAdsAnalytics& hub, AnalyticsType type, std::string name)
    : _hub(hub), _type(type), _name(std::move(name)), _sendStatus(hub.SendStatus())
{
    // Runs before the derived part exists, so registering must not lead to a call of the pure
    // virtual methods.
    _hub.RegisterAnalyticsManager(*this);
}

AnalyticsProvider::~AnalyticsProvider()
{
    _hub.UnregisterAnalyticsManager(*this);
}

void AnalyticsProvider::CustomEvent(const AnalyticsEvent& event, AnalyticsType mask)
{
    if (!Includes(mask, _type) || !IsEnabled(_sendStatus))
        return;
    if (!IsInitialized()) {
        _awaitingAnalyticsEvents.push_back(event);
        return;
    }
    SendEvent(event.Name(), event.Parameters());
    platform::Log::Info("[event_{}] {}", _name, event.ToString());
}

void AnalyticsProvider::OnShareAnalyticsDataValueSet(AnalyticsStatus status)
{
    _sendStatus = status;
    // The status must be stored first, because CustomEvent reads it while the queue is routed
    // again; without consent the waiting events are dropped here.
    SendAwaitingAnalyticsEvents();
    if (IsInitialized())
        SetShareData(IsEnabled(status));
}

void AnalyticsProvider::SendAwaitingAnalyticsEvents()
{
    // Routed anew, so each is sent, dropped or queued again as things now stand.
    for (const auto& event : std::exchange(_awaitingAnalyticsEvents, {}))
        CustomEvent(event, _type);
}

}
