#pragma once

#include "contracts/IFirebaseManager.h"
#include "platform/Container.h"
#include "platform/Scope.h"

namespace platform {
class IFirebaseClient;
class PreferenceStore;
class ServiceSettings;
}

namespace services {

class IAnalytics;

struct FirebaseConfig {
    static constexpr auto GroupIdKey = "group_id";

    explicit FirebaseConfig(const platform::ServiceSettings& settings);

    bool IsRemoteConfigEnable;
    double WaitRemotesTimeout;
};

/// Starts the remote configuration service, and fetches and activates its values.
class FirebaseManager final : public contracts::IFirebaseManager, public platform::IInitializable {
public:
    /// The preference that holds the messaging token.
    static constexpr auto DeviceTokenKey = "firebase_device_token";

    FirebaseManager(platform::Container& container, const FirebaseConfig& config, platform::IFirebaseClient& client,
                    IAnalytics& analytics, platform::PreferenceStore& store);

    void Initialize() override { _scope.Run(Start()); }

    bool IsReady() const override { return _isReady.Value(); }
    const platform::Observable<bool>& Readiness() const { return _isReady; }
    /// The last fetch did not fail.
    bool IsFetched() const { return _isFetched; }
    /// An attempt has finished, or will never happen.
    const platform::Observable<bool>& IsFetchTried() const { return _isFetchTried; }
    /// The messaging token has arrived, or will never come.
    const platform::Observable<bool>& IsDeviceTokenReceived() const { return _isDeviceTokenReceived; }

    std::string GetConfig(const std::string& key) const override;
    std::string GetDefaultConfig(const std::string& key) const override;
    void SetDefaultValue(const std::string& key, const std::string& text) override { _defaultConfigs[key] = text; }
    void ReportException(const std::string& message) override;
    /// The player's A/B group; empty when there is none.
    std::string GroupID() const { return IsReady() ? GetConfig(FirebaseConfig::GroupIdKey) : ""; }

    /// Writes the active values into every bound configuration.
    void UpdateConfigs(bool isTimeOut);

private:
    platform::Routine Start();
    bool OpenApp();
    platform::Routine FetchConfig();
    void OnDeviceTokenReceived(const std::string& token);

    platform::Container& _container;
    const FirebaseConfig& _config;
    platform::IFirebaseClient& _client;
    IAnalytics& _analytics;
    platform::PreferenceStore& _store;
    std::map<std::string, std::string> _defaultConfigs;
    bool _isFetched = false;
    platform::Observable<bool> _isReady;
    platform::Observable<bool> _isFetchTried;
    platform::Observable<bool> _isDeviceTokenReceived;
    platform::Scope _scope;
};

}
