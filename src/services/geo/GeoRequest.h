#pragma once

#include "platform/Http.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/ServiceSettings.h"
#include "services/geo/GeoData.h"

namespace services {

/// The web services answer in a line or two; anything longer is not one of them.
inline constexpr std::size_t MostAnswerBytes = 64 << 10;

/// Asks a service about the device's place. `section` names its address and limits in the service settings.
template <std::derived_from<GeoData> T>
class GeoRequest {
public:
    GeoRequest(platform::Http& http, const platform::ServiceSettings& settings, const std::string& section)
        : _http(http),
          _request{.Url = settings.String(section + "/url"),
                   .TimeoutSeconds = settings.Number(section + "/timeout_seconds", 3),
                   .MostBytes = MostAnswerBytes},
          _tryCount(std::clamp(settings.Number(section + "/tries", 3), 1.0, 100.0))
    {}

    /// Nothing when every try failed. An unreadable answer is a failed try.
    platform::Task<std::optional<T>> Request() const
    {
        for (int tries = 0; tries < _tryCount && !_request.Url.empty(); ++tries) {
            const auto response = co_await _http.Send(_request);
            if (auto answer = Parse(response))
                co_return answer;
        }
        co_return std::nullopt;
    }

    /// Nothing when the answer failed or cannot be read.
    static std::optional<T> Parse(const platform::HttpResponse& response)
    {
        if (!response.Succeeded()) {
            platform::Log::Warning("The {} request failed: {}", T::RequestName, response.Error);
            return std::nullopt;
        }
        try {
            auto answer = platform::json::Read<T>(response.Body);
            answer.IsInited = true;
            platform::Log::Info("Received: {}", response.Body);
            return answer;
        } catch (const platform::json::Error& error) {
            platform::Log::Warning("The {} answer cannot be read: {}", T::RequestName, error.what());
            return std::nullopt;
        }
    }

private:
    platform::Http& _http;
    platform::HttpRequest _request;
    double _tryCount;
};

}
