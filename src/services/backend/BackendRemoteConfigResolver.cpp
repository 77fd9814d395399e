/*
 * Reports an install to the backend. Init() checks the address, the key and the connection, then
 * runs Login() in the scope, which looks up the country, gathers the device's facts, signs them
 * and posts them. The country comes first because the report cannot be built without it. The
 * install date, country and region are fixed by the first report and read from the preferences
 * after that. Failures end in the log at most, and no caller is told of them.
 */
#include "services/backend/BackendRemoteConfigResolver.h"

#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/PreferenceStore.h"
#include "services/backend/LoginData.h"
#include "services/geo/GeoRequest.h"

namespace services {

using namespace platform;

namespace {

// The least length, not the exact one: 31 characters are refused, while 32 or more pass.
constexpr std::size_t SigningKeyLength = 32;
// Serves as the time limit of a try and also as the pause between tries, so two tries that both
// time out take about 5 + 5 + 5 = 15 seconds.
constexpr double PostSeconds = 5;
// Counts the first try, so there is one repeat.
constexpr int PostTries = 2;

struct IpApiData {
    void Describe(auto& field) { field("country", Country); }

    std::string Country;
};

}

BackendRemoteConfigResolver::BackendRemoteConfigResolver(Http& http, const ServiceSettings& settings,
                                                         const Device& device, const Clock& clock,
                                                         PreferenceStore& store)
    : _http(http), _settings(settings), _device(device), _clock(clock), _store(store)
{}

void BackendRemoteConfigResolver::Init(const std::string& loginUrl, const std::string& appsflyerUserId)
{
    if (loginUrl.empty())
        return;
    const auto key = _settings.String(_device.IsDevelopmentBuild() ? "backend/dev_secret_key" : "backend/secret_key");
    if (key.size() < SigningKeyLength)
        Log::Error("The install report needs a signing key of {} characters", SigningKeyLength);
    else if (_device.IsOnline())
        _scope.Run(Login(loginUrl, appsflyerUserId, key));
}

// Takes its texts by value, because the routine goes on after Init() has returned and references
// to the caller's strings could dangle.
Routine BackendRemoteConfigResolver::Login(std::string loginUrl, std::string userId, std::string signingKey)
{
    try {
        const auto country = co_await GetCountry();
        if (!country)
            co_return;
        const auto body = json::Write(LoginData(GetLoginParams(*country, userId), signingKey));
        // May be the error text of SendPost(). It is only logged, so nothing here depends on
        // telling the two apart.
        const auto answer = co_await SendPost(loginUrl, body);
        Log::Info("Login response {}", answer);
    } catch (const json::Error& error) {
        // Also reached when the location answer cannot be read, in which case nothing has been
        // posted.
        Log::Error("The install report is not sent: {}", error.what());
    }
}

Task<std::optional<std::string>> BackendRemoteConfigResolver::GetCountry()
{
    const auto ownUrl = _settings.String("backend/country_url");
    // The backend's own address wins when it is set; otherwise the general location service is
    // asked.
    const HttpRequest request{.Url = ownUrl.empty() ? _settings.String("geolocation/url") : ownUrl,
                              .MostBytes = MostAnswerBytes};
    co_return ReadCountry(co_await _http.Send(request));
}

std::optional<std::string> BackendRemoteConfigResolver::ReadCountry(const HttpResponse& response)
{
    // An answer can succeed as a request and still carry an error, so the word "Error" anywhere in
    // the body, in this spelling, counts as no country.
    if (!response.Succeeded() || response.Body.find("Error") != std::string::npos)
        return std::nullopt;
    return json::Read<IpApiData>(response.Body).Country;
}

Task<std::string> BackendRemoteConfigResolver::SendPost(std::string url, std::string body)
{
    const HttpRequest request{.Url = url, .Body = body, .TimeoutSeconds = PostSeconds, .MostBytes = MostAnswerBytes};
    // Has no condition because the body always leaves it: a failure at tries = 1 waits and
    // repeats, and one at tries = 2 returns the error text.
    for (int tries = 1;; ++tries) {
        Log::Info("Post request {}", url);
        const auto response = co_await _http.Send(request);
        Log::Info("Answer {}", response.Body);
        if (response.Succeeded())
            co_return response.Body;
        if (tries == PostTries)
            co_return fmt::format("Error while loading {} [{}]", url, response.Error);
        co_await Seconds(PostSeconds);
    }
}

LoginParams BackendRemoteConfigResolver::GetLoginParams(const std::string& country, const std::string& userId)
{
    LoginParams report;
    report.DeviceId = _device.UniqueIdentifier();
    report.Timestamp = _clock.UtcNow().ToUnixSeconds();
    report.ApplicationId = Device::ApplicationId();
    report.Version = Device::ApplicationVersion();
    report.Language = SystemLanguageName(_device.LocaleName());
    report.CurrentRegion = _device.RegionCode();
    report.CurrentCountry = country;
    report.AttributionId = userId;
    // The preferences hold text, so the date makes a round trip: a first report at 1000 stores
    // "1000", and one at 2000 still reads "1000" as its install date.
    json::Assign(json::Value(FirstValue("install_date", std::to_string(report.Timestamp))), report.InstallDate);
    report.InstallCountry = FirstValue("install_country", country);
    report.InstallRegion = FirstValue("install_region", report.CurrentRegion);
    return report;
}

std::string BackendRemoteConfigResolver::FirstValue(const std::string& key, const std::string& current)
{
    // Empty text counts as missing. If `current` is empty as well, nothing is fixed yet, and a
    // later call with a real value can still set it.
    if (_store.GetString(key).empty())
        _store.SetString(key, current);
    return _store.GetString(key);
}

}
