#pragma once

#include "services/analytics/IAnalytics.h"

namespace services {

class OkrelAdsAnalytics;

/// Stands for one outside service, and holds its events back until its client is ready. Registered while it lives.
class AnalyticsProvider {
public:
    AnalyticsProvider(const AnalyticsProvider&) = delete;
    AnalyticsProvider& operator=(const AnalyticsProvider&) = delete;
    virtual ~AnalyticsProvider();

    AnalyticsStatus SendStatus() const { return _sendStatus; }
    void CustomEvent(const AnalyticsEvent& event, AnalyticsType mask);
    void OnShareAnalyticsDataValueSet(AnalyticsStatus status);

protected:
    /// `name` is what the log calls it.
    AnalyticsProvider(OkrelAdsAnalytics& hub, AnalyticsType type, std::string name);

    virtual bool IsInitialized() const { return true; }
    virtual void SendEvent(const std::string& name, const EventParameters& parameters) = 0;
    /// Sets the switches of a ready client.
    virtual void SetShareData(bool isEnabled) = 0;

    void SendAwaitingAnalyticsEvents();

private:
    OkrelAdsAnalytics& _hub;
    AnalyticsType _type;
    std::string _name;
    AnalyticsStatus _sendStatus;
    std::vector<AnalyticsEvent> _awaitingAnalyticsEvents;
};

}
