#pragma once

#include "platform/Event.h"
#include "platform/Routine.h"
#include "platform/clients/EventParameters.h"

namespace platform {

class IFirebaseAnalyticsClient {
public:
    virtual ~IFirebaseAnalyticsClient() = default;

    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    /// Takes only 64-bit integers, doubles and texts.
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
};

struct AdRevenue {
    static constexpr int ApplovinMax = 4;

    std::string MonetizationNetwork;
    int MediationNetwork = ApplovinMax;
    double Amount = 0;
    std::string Currency;
    TextParameters Parameters;
};

/// The attribution service together with its advert revenue client.
class IAppsFlyerClient {
public:
    virtual ~IAppsFlyerClient() = default;

    virtual void SetIsDebug(bool debug) = 0;
    /// The conversion data follows, or its failure, or neither.
    virtual void Start(const std::string& devKey, const std::string& appId) = 0;
    virtual std::string GetAppsFlyerId() const = 0;
    virtual void AnonymizeUser() = 0;
    virtual void SendEvent(const std::string& name, const TextParameters& parameters) = 0;
    virtual void StartAdRevenue(bool debug) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue) = 0;

    /// Carries a JSON object.
    Event<const std::string&> ConversionDataReceived;
    Event<const std::string&> ConversionDataFailed;
};

class IFacebookClient {
public:
    virtual ~IFacebookClient() = default;

    virtual bool IsInitialized() const = 0;
    /// Ends whether or not it worked.
    virtual Routine Init() = 0;
    virtual void ActivateApp() = 0;
    virtual void SetAutoLogAppEventsEnabled(bool enabled) = 0;
    virtual void SetAdvertiserIDCollectionEnabled(bool enabled) = 0;
    virtual void LogAppEvent(const std::string& name, float valueToSum, const EventParameters& parameters) = 0;
};

class IAmplitudeClient {
public:
    using TrackingOptions = OrderedMap<std::string, bool>;

    virtual ~IAmplitudeClient() = default;

    virtual void SetLogging(bool logging) = 0;
    virtual void SetTrackingOptions(const TrackingOptions& options) = 0;
    virtual void TrackSessionEvents(bool track) = 0;
    virtual void Init(const std::string& serverUrl, const std::string& key) = 0;
    virtual void LogEvent(const std::string& name, const EventParameters& properties) = 0;
};

class IInstallReferrerClient {
public:
    virtual ~IInstallReferrerClient() = default;
    /// What the store knows of the install's source. A failure is a text that contains "Exception:".
    virtual Task<std::string> GetAttributionDetails() = 0;
};

}
