#pragma once

#include "platform/Routine.h"

#include <string>

namespace platform {
class Device;
class Http;
}

namespace services {

class AppsFlyerManager;
struct GeoData;
struct UAEventsConfig;

/// Asks the monetisation-value service what this install is worth.
class ValueRequest {
public:
    ValueRequest(const UAEventsConfig& config, const AppsFlyerManager& appsFlyer, const GeoData& geoData,
                 const platform::Device& device, platform::Http& http)
        : _config(config), _appsFlyer(appsFlyer), _geoData(geoData), _device(device), _http(http)
    {}

    /// Waits for the conversion data, however long that takes. A failure is logged and answers nothing.
    platform::Task<std::optional<float>> SendRequest();
    /// The value that the service's answer seals with `key`; nothing when it is unreadable.
    static std::optional<float> ReadAnswer(const std::string& body, const std::string& key);

private:
    std::string Address() const;

    const UAEventsConfig& _config;
    const AppsFlyerManager& _appsFlyer;
    const GeoData& _geoData;
    const platform::Device& _device;
    platform::Http& _http;
};

}
