/*
 * Starts the attribution client, hands advert revenue to it and stores the conversion data it
 * delivers. The constructor only attaches the listeners, and Initialize() starts the client, so
 * data that follows the start finds its listener in place. Revenue reporting has a start of its
 * own, which waits for the adverts' signal.
 */
#include "services/analytics/providers/AppsFlyerManager.h"

#include "platform/Device.h"
#include "platform/Json.h"
#include "platform/ServiceSettings.h"

namespace services {

using namespace platform;

AppsFlyerManager::AppsFlyerManager(IAppsFlyerClient& client, const ServiceSettings& settings,
                                   Signal<contracts::AdsInitedSignal>& adsInited)
    : _client(client), _settings(settings), _isDebugging(settings.Bool("appsflyer/debug"))
{
    _scope.Listen(adsInited, [this] { _client.StartAdRevenue(_isDebugging); });
    _scope.Listen(client.ConversionDataReceived, [this](const std::string& data) { OnConversionDataSuccess(data); });
    _scope.Listen(client.ConversionDataFailed, &OnConversionDataFail);
}

void AppsFlyerManager::Initialize()
{
    if (_isDebugging)
        _client.SetIsDebug(true);
    _client.Start(_settings.String("appsflyer/dev_key"), Device::ApplicationId());
    Log::Info("AppsFlyer.startSDK");
}

void AppsFlyerManager::LogAdRevenue(const std::string& monetizationNetworkName, double revenue,
                                    const std::string& currency, const EventParameters& additionalParams)
{
    TextParameters texts;
    for (const auto& [key, value] : additionalParams)
        texts[key] = TextOf(value);
    _client.LogAdRevenue({monetizationNetworkName, AdRevenue::ApplovinMax, revenue, currency, texts});
}

void AppsFlyerManager::OnConversionDataSuccess(const std::string& conversionData)
{
    Log::Info("onConversionDataSuccess {}", conversionData);
    try {
        // Filled aside and moved in once the whole object is read, so a failure halfway leaves the
        // earlier data untouched.
        TextParameters texts;
        for (const auto& [key, value] : json::Read<OrderedMap<std::string, json::Value>>(conversionData)) {
            // Nulls are left out and text stays as it is: {"a":null,"b":true,"c":"x"} gives b =
            // "true" and c = "x".
            if (!value.is_null())
                texts[key] = value.is_string() ? value.get<std::string>() : json::Write(value);
        }
        _conversionData = std::move(texts);
    } catch (const json::Error& error) {
        // Leaves before the event below, so listeners hear only of data that was read.
        return OnConversionDataFail(error.what());
    }
    ConversionDataChanged.Raise();
}

void AppsFlyerManager::OnConversionDataFail(const std::string& error)
{
    Log::Warning("Appsflyer onConversionDataFail, error: {}", error);
}

}
