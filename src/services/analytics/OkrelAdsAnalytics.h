/*
 * Declares the hub that holds the current consent status and the list of providers.
 */
#pragma once

#include "services/analytics/IAnalytics.h"

namespace services {

class AnalyticsProvider;

/// Completes each event and offers it to the providers in the order they registered.
class OkrelAdsAnalytics final : public IAnalytics {
public:
    explicit OkrelAdsAnalytics(const StartingConsent& consent) : _sendStatus(consent.Analytics) {}

    using IAnalytics::CustomEvent;
    // The using declaration keeps the overload that takes a name visible, which this override
    // would otherwise hide.
    void CustomEvent(AnalyticsEvent analyticsEvent, AnalyticsType analyticsType, bool trackDefaultParams) override;
    void OnShareAnalyticsDataValueSet(AnalyticsStatus status) override;

    AnalyticsStatus SendStatus() const { return _sendStatus; }
    void RegisterAnalyticsManager(AnalyticsProvider& provider);
    void UnregisterAnalyticsManager(AnalyticsProvider& provider);

private:
    AnalyticsStatus _sendStatus;
    // Not owned: a provider must unregister before it is destroyed.
    std::vector<AnalyticsProvider*> _managers;
};

}
