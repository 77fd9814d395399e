/*
 * Declares one provider for each analytics client. All take their routing, status and queue from
 * AnalyticsProvider and supply the sending and the consent switches. Those that override
 * IsInitialized() can queue events, and they own a scope whose listener flushes the queue; the
 * others send at once.
 */
#pragma once

#include "platform/Scope.h"
#include "platform/clients/AnalyticsClients.h"
#include "services/analytics/providers/AnalyticsProvider.h"

namespace platform {
class ServiceSettings;
}

namespace services {

class FacebookManager;
class FirebaseManager;

// Keeps numbers as numbers for the client and turns the rest into text. Its readiness is that of
// the manager, which must outlive it.
class FirebaseAnalyticsManager final : public AnalyticsProvider {
public:
    FirebaseAnalyticsManager(OkrelAdsAnalytics& hub, platform::IFirebaseAnalyticsClient& client,
                             FirebaseManager& manager);

private:
    bool IsInitialized() const override;
    void SendEvent(const std::string& name, const EventParameters& parameters) override;
    void SetShareData(bool isEnabled) override;

    platform::IFirebaseAnalyticsClient& _client;
    FirebaseManager& _manager;
    // Declared last and so destroyed first, which ends the listener that captures this object
    // before the rest goes.
    platform::Scope _scope;
};

// Sends each parameter as text. It has no queue in practice, since the base class reports it as
// ready.
class AppsflyerAnalyticsManager final : public AnalyticsProvider {
public:
    AppsflyerAnalyticsManager(OkrelAdsAnalytics& hub, platform::IAppsFlyerClient& client);

private:
    void SendEvent(const std::string& name, const EventParameters& parameters) override;
    void SetShareData(bool isEnabled) override;

    platform::IAppsFlyerClient& _client;
};

/// No event is meant for it; it is here to apply consent to the client's own logging.
class FacebookAnalyticsManager final : public AnalyticsProvider {
public:
    FacebookAnalyticsManager(OkrelAdsAnalytics& hub, platform::IFacebookClient& client, FacebookManager& manager);

private:
    // Asks the client itself; the manager given to the constructor only supplies the moment at
    // which to flush.
    bool IsInitialized() const override { return _client.IsInitialized(); }
    void SendEvent(const std::string& name, const EventParameters& parameters) override;
    void SetShareData(bool isEnabled) override;

    platform::IFacebookClient& _client;
    platform::Scope _scope;
};

// Passes parameters on unchanged. Its constructor also starts the client, so creating this
// provider is what brings the service up.
class AmplitudeAnalyticsManager final : public AnalyticsProvider {
public:
    AmplitudeAnalyticsManager(OkrelAdsAnalytics& hub, platform::IAmplitudeClient& client,
                              const platform::ServiceSettings& settings);

private:
    void SendEvent(const std::string& name, const EventParameters& parameters) override;
    void SetShareData(bool isEnabled) override;

    platform::IAmplitudeClient& _client;
};

}
