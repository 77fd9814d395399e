/*
 * Passes events and consent changes to all registered providers, and gives a provider that
 * registers with a different status the current one.
 */
#include "services/analytics/OkrelAdsAnalytics.h"

#include "services/analytics/providers/AnalyticsProvider.h"

namespace services {

void OkrelAdsAnalytics::CustomEvent(AnalyticsEvent analyticsEvent, AnalyticsType analyticsType, bool trackDefaultParams)
{
    if (trackDefaultParams) {
        EventParameters defaults;
        ParametersFiller.Raise(defaults);
        // A repeated key throws here, before any provider has seen the event. The event is this
        // method's own copy, so the caller's stays unchanged.
        analyticsEvent.AddParameters(defaults);
    }
    for (auto* provider : _managers)
        provider->CustomEvent(analyticsEvent, analyticsType);
}

void OkrelAdsAnalytics::OnShareAnalyticsDataValueSet(AnalyticsStatus status)
{
    _sendStatus = status;
    for (auto* provider : _managers)
        provider->OnShareAnalyticsDataValueSet(status);
}

void OkrelAdsAnalytics::RegisterAnalyticsManager(AnalyticsProvider& provider)
{
    _managers.push_back(&provider);
    if (provider.SendStatus() != _sendStatus)
        provider.OnShareAnalyticsDataValueSet(_sendStatus);
}

void OkrelAdsAnalytics::UnregisterAnalyticsManager(AnalyticsProvider& provider)
{
    // A provider that is not registered is ignored.
    if (const auto found = std::ranges::find(_managers, &provider); found != _managers.end())
        _managers.erase(found);
}

}
