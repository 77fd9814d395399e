/*
 * Declares local clients for five analytics interfaces. Four of them share one journal, which they
 * hold by reference, so it must outlive them; the install referrer reads the settings instead and
 * has the same need. Configuration calls just set public fields, which tests or tools can read
 * back, while event calls write to the journal. The fields do not hold events back: an event is
 * journalled whatever the switches say.
 */
#pragma once

#include "platform/Scope.h"
#include "platform/clients/AnalyticsClients.h"

// These stand-ins send nothing anywhere. Events go to the journal, and switches stay where they can be inspected.
namespace platform {

class AnalyticsJournal;
class Device;
class ServiceSettings;

/// An identifier that a service would hand out: stable on this machine, and different for each purpose.
std::string StandInIdentifier(const Device& device, const std::string& purpose);

// The user's id is kept in a field and is not added to the journalled events.
class LocalFirebaseAnalyticsClient final : public IFirebaseAnalyticsClient {
public:
    explicit LocalFirebaseAnalyticsClient(AnalyticsJournal& journal) : _journal(journal) {}

    void SetAnalyticsCollectionEnabled(bool enabled) override { CollectionEnabled = enabled; }
    void SetUserId(const std::string& id) override { UserId = id; }
    void LogEvent(const std::string& name, const EventParameters& parameters) override;

    // Starts on, unlike the Facebook client's switches below, which start off.
    bool CollectionEnabled = true;
    std::string UserId;

private:
    AnalyticsJournal& _journal;
};

// Reads its identifier and conversion data once, in the constructor, so the settings and the
// device are not needed afterwards.
class LocalAppsFlyerClient final : public IAppsFlyerClient {
public:
    LocalAppsFlyerClient(AnalyticsJournal& journal, const ServiceSettings& settings, const Device& device);

    void SetIsDebug(bool debug) override { Debug = debug; }
    void Start(const std::string& devKey, const std::string& appId) override;
    std::string GetAppsFlyerId() const override { return _id; }
    // Goes one way: no call here sets it back. The identifier stays the same.
    void AnonymizeUser() override { Anonymous = true; }
    void SendEvent(const std::string& name, const TextParameters& parameters) override;
    // Leaves a mark only; `LogAdRevenue` does not ask for it.
    void StartAdRevenue(bool) override { AdRevenueStarted = true; }
    void LogAdRevenue(const AdRevenue& revenue) override;

    bool Debug = false;
    bool Anonymous = false;
    bool AdRevenueStarted = false;

private:
    AnalyticsJournal& _journal;
    std::string _id;
    // The JSON text that `Start` delivers through `ConversionDataReceived`.
    std::string _conversionData;
    // Declared last and so destroyed first, which ends a pending notice while the text it carries
    // still exists.
    Scope _scope;
};

// Counts as initialized once the routine from `Init` has run; logging an event does not depend on
// that.
class LocalFacebookClient final : public IFacebookClient {
public:
    explicit LocalFacebookClient(AnalyticsJournal& journal) : _journal(journal) {}

    bool IsInitialized() const override { return _initialized; }
    Routine Init() override;
    void ActivateApp() override { Activated = true; }
    void SetAutoLogAppEventsEnabled(bool enabled) override { AutoLogAppEvents = enabled; }
    void SetAdvertiserIDCollectionEnabled(bool enabled) override { AdvertiserIdCollection = enabled; }
    void LogAppEvent(const std::string& name, float valueToSum, const EventParameters& parameters) override;

    bool Activated = false;
    bool AutoLogAppEvents = false;
    bool AdvertiserIdCollection = false;

private:
    AnalyticsJournal& _journal;
    // Set by `Init` alone and not cleared again.
    bool _initialized = false;
};

class LocalAmplitudeClient final : public IAmplitudeClient {
public:
    explicit LocalAmplitudeClient(AnalyticsJournal& journal) : _journal(journal) {}

    void SetLogging(bool logging) override { Logging = logging; }
    void SetTrackingOptions(const TrackingOptions& options) override { Options = options; }
    void TrackSessionEvents(bool track) override { SessionEvents = track; }
    // Keeps the server's address and drops the key.
    void Init(const std::string& serverUrl, const std::string&) override { ServerUrl = serverUrl; }
    void LogEvent(const std::string& name, const EventParameters& properties) override;

    bool Logging = false;
    bool SessionEvents = false;
    TrackingOptions Options;
    std::string ServerUrl;

private:
    AnalyticsJournal& _journal;
};

// Answers from the settings each time it is asked, and keeps nothing itself.
class LocalInstallReferrerClient final : public IInstallReferrerClient {
public:
    explicit LocalInstallReferrerClient(const ServiceSettings& settings) : _settings(settings) {}

    Task<std::string> GetAttributionDetails() override;

private:
    // Read after a frame's wait, so the settings must still exist when the task resumes.
    const ServiceSettings& _settings;
};

}
