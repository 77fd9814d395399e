/*
 * Runs the start of Firebase as one routine: check the dependencies, open the app, refresh the
 * installations token, then fetch and activate the remote values. Progress is published through
 * observable flags that other code can wait on. UpdateConfigs is a separate step that copies the
 * values into the bound configurations.
 */
#include "services/remoteconfig/FirebaseManager.h"

#include "data/config/ConfigMapper.h"
#include "data/config/RemoteConfig.h"
#include "platform/PreferenceStore.h"
#include "platform/ServiceSettings.h"
#include "platform/clients/IFirebaseClient.h"
#include "services/analytics/IAnalytics.h"

namespace services {

using namespace platform;

// Settings without these entries give an enabled remote configuration and a wait of 10 seconds.
FirebaseConfig::FirebaseConfig(const ServiceSettings& settings)
    : IsRemoteConfigEnable(settings.Bool("remote_config/enabled", true)),
      WaitRemotesTimeout(settings.Number("remote_config/wait_seconds", 10))
{}

FirebaseManager::FirebaseManager(Container& container, const FirebaseConfig& config, IFirebaseClient& client,
                                 IAnalytics& analytics, PreferenceStore& store)
    : _container(container), _config(config), _client(client), _analytics(analytics), _store(store)
{}

std::string FirebaseManager::GetConfig(const std::string& key) const
{
    // A missing key and an empty value look the same to the caller.
    return _client.Find(key).value_or("");
}

std::string FirebaseManager::GetDefaultConfig(const std::string& key) const
{
    const auto found = _defaultConfigs.find(key);
    return found != _defaultConfigs.end() ? found->second : "";
}

void FirebaseManager::ReportException(const std::string& message)
{
    _client.ReportException(message);
}

void FirebaseManager::UpdateConfigs(bool isTimeOut)
{
    // When disabled, nothing is written and listeners hear no event either.
    if (!_config.IsRemoteConfigEnable)
        return;
    for (auto* asset : _container.ResolveAll<data::RemoteConfig>())
        data::ConfigMapper::SetRemappedData(*asset, *this);
    // Raised after the loop, so listeners find every configuration already updated.
    EventOnConfigUpdated.Raise(isTimeOut);
}

Routine FirebaseManager::Start()
{
    const auto status = co_await _client.CheckAndFixDependencies();
    if (status != IFirebaseClient::Available) {
        Log::Warning("Could not resolve all Firebase dependencies: {}", status);
        _isDeviceTokenReceived.Set(true);
        co_return;
    }
    if (!OpenApp())
        co_return;
    // The result is only logged; a failed refresh does not stop the fetch.
    const bool refreshed = co_await _client.RefreshInstallationsToken();
    if (refreshed)
        Log::Info("Installations token received");
    if (_config.IsRemoteConfigEnable)
        co_await FetchConfig();
}

bool FirebaseManager::OpenApp()
{
    // Listens before the app opens, so a token that arrives during the opening is not missed.
    _scope.Listen(_client.MessagingTokenReceived, [this](const std::string& token) { OnDeviceTokenReceived(token); });
    try {
        _client.OpenDefaultApp();
    } catch (const std::exception&) {
        Log::Error("Error occured while try get FirebaseApp. See console for details");
        // Neither a fetch nor a token can follow a failed opening, so those waiting for either are
        // released. _isReady stays false, which makes GroupID answer empty.
        _isFetchTried.Set(true);
        _isDeviceTokenReceived.Set(true);
        return false;
    }
    _isReady.Set(true);
    return true;
}

Routine FirebaseManager::FetchConfig()
{
    const bool fetched = co_await _client.Fetch();
    // Runs even after a failed fetch; _isFetched records the fetch alone.
    co_await _client.Activate();
    _isFetched = fetched;
    // Needs the activation above, since the group is looked up among the client's values.
    if (const auto group = GroupID(); fetched && !group.empty())
        _analytics.CustomEvent("ab_segment", {{"segment_name", group}}, AnalyticsType::Amplitude, false);
    // Set last, so whoever waits for it finds the activation done and _isFetched up to date.
    _isFetchTried.Set(true);
}

void FirebaseManager::OnDeviceTokenReceived(const std::string& token)
{
    Log::Info("FirebaseMessaging device token: {}", LoggableText(DeviceTokenKey, token));
    // Stored first, since those who wait for the flag read it.
    _store.SetString(DeviceTokenKey, token);
    _isDeviceTokenReceived.Set(true);
}

}
