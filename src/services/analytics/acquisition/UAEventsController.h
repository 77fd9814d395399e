#pragma once

#include "framework/commands/AbstractWaiter.h"
#include "platform/Container.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/acquisition/AnalyticsData.h"

#include <span>

namespace contracts {
class IAds;
}

namespace framework {
class Storage;
}

namespace platform {
class Clock;
class Device;
class IAppsFlyerClient;
class IInstallReferrerClient;
class PreferenceStore;
class ServiceSettings;
struct LifeCycle;
}

namespace services {

class ValueRequest;

struct UAEventsConfig {
    explicit UAEventsConfig(const platform::ServiceSettings& settings);

    /// When off, the record is still kept, since the game counts its days and starts by it.
    bool EnableUaEvents;
    bool AdMonetizationEventOnlyOnFirstRun;
    std::string Url;
    std::string BundleId;
    std::string ValueKey;
};

/// Counts starts and watched adverts, and sends the milestones by which partners judge an install.
class UAEventsController final : public platform::IInitializable {
public:
    static constexpr auto SavePath = "AnalyticsData";

    UAEventsController(const UAEventsConfig& config, IAnalytics& analytics, ValueRequest& valueRequest,
                       platform::Lazy<contracts::IAds> ads, platform::IAppsFlyerClient& appsFlyer,
                       platform::IInstallReferrerClient& referrer, framework::Storage& storage,
                       const platform::PreferenceStore& store, const platform::Clock& clock,
                       const platform::Device& device, platform::LifeCycle& lifeCycle);

    void Initialize() override;
    /// The work of each start. `Data` is blank until then.
    void Init();
    const AnalyticsData& Data() const { return _data; }

    void OnLevelComplete(int levelNumber);
    /// Notes a session in whichever of the first three days it is now.
    void OneSessionEachThreeDaysEvent();

private:
    void SetAnalitycsParams(EventParameters& parameters) const;
    void Load();
    void Save();
    void Send(const std::string& name, const EventParameters& parameters = {}, AnalyticsType mask = AnalyticsType::UA);
    /// Sends the event of every threshold that `count` has reached beyond `logged`. `name` has a place for it.
    void SendMilestones(std::span<const int> thresholds, int count, int& logged, fmt::format_string<int> name);

    void SendInstall();
    platform::Routine SendInstallSource();
    platform::Routine SendMonetizationValue();
    void CheckFirstSessionOfDay();
    void CheckRetention();
    void OnAdWatched();
    void OnAdClicked();

    const UAEventsConfig& _config;
    IAnalytics& _analytics;
    ValueRequest& _valueRequest;
    platform::Lazy<contracts::IAds> _ads;
    platform::IAppsFlyerClient& _appsFlyer;
    platform::IInstallReferrerClient& _referrer;
    framework::Storage& _storage;
    const platform::PreferenceStore& _store;
    const platform::Clock& _clock;
    const platform::Device& _device;
    platform::LifeCycle& _lifeCycle;
    AnalyticsData _data;
    platform::Scope _scope;
};

class UAEventsWaiter final : public framework::AbstractWaiter {
public:
    explicit UAEventsWaiter(UAEventsController& controller) : _controller(controller) {}

    int Order() const override { return -60; }

private:
    void Execute() override
    {
        _controller.Init();
        Complete(true);
    }

    UAEventsController& _controller;
};

}
