#pragma once

#include "platform/Http.h"
#include "platform/Scope.h"

namespace platform {
class Clock;
class Device;
class PreferenceStore;
class ServiceSettings;
}

namespace services {

struct LoginParams;

class IBackendRemoteConfigResolver {
public:
    virtual ~IBackendRemoteConfigResolver() = default;
    /// Sends the install report in the background. Without an address it does nothing.
    virtual void Init(const std::string& loginUrl, const std::string& appsflyerUserId) = 0;
};

class BackendRemoteConfigResolver final : public IBackendRemoteConfigResolver {
public:
    BackendRemoteConfigResolver(platform::Http& http, const platform::ServiceSettings& settings,
                                const platform::Device& device, const platform::Clock& clock,
                                platform::PreferenceStore& store);

    void Init(const std::string& loginUrl, const std::string& appsflyerUserId) override;
    /// The country that a location answer names. Throws when the answer cannot be read.
    static std::optional<std::string> ReadCountry(const platform::HttpResponse& response);

private:
    platform::Routine Login(std::string loginUrl, std::string userId, std::string signingKey);
    platform::Task<std::optional<std::string>> GetCountry();
    /// Answers with the backend's text or with an error text.
    platform::Task<std::string> SendPost(std::string url, std::string body);
    LoginParams GetLoginParams(const std::string& country, const std::string& userId);
    /// The preference's text, which becomes `current` when there is none yet.
    std::string FirstValue(const std::string& key, const std::string& current);

    platform::Http& _http;
    const platform::ServiceSettings& _settings;
    const platform::Device& _device;
    const platform::Clock& _clock;
    platform::PreferenceStore& _store;
    platform::Scope _scope;
};

}
