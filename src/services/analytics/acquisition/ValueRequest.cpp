/*
 * Fetches the monetisation value of an install and answers nothing when any step fails.
 * `SendRequest` first waits for the conversion data, because `Address` needs the media source from
 * it, and then passes the body to `ReadAnswer`. There the JSON is read, its `Info` decrypted and
 * the resulting text parsed as a number.
 */
#include "services/analytics/acquisition/ValueRequest.h"

#include "platform/Device.h"
#include "services/analytics/acquisition/MetaValueDecrypter.h"
#include "services/analytics/acquisition/UAEventsController.h"
#include "services/analytics/providers/AppsFlyerManager.h"
#include "services/geo/GeoRequest.h"

#include <QUrl>

#include <cmath>

namespace services {

using namespace platform;

namespace {

struct ValueResponse {
    struct Payload {
        void Describe(auto& field) { field("info", Info); }

        std::string Info;
    };

    void Describe(auto& field)
    {
        field("Status", Status);
        field("Data", Data);
    }

    // False by default, so that an empty response counts as a refusal.
    bool Status = false;
    Payload Data;
};

std::string Escaped(const std::string& text)
{
    return QUrl::toPercentEncoding(QString::fromStdString(text)).toStdString();
}

std::optional<float> ParseValue(const std::string& text)
{
    bool isNumber = false;
    // Qt also reads words such as "nan" and "inf" as numbers, so the finite test keeps them out of
    // a revenue event.
    if (const float value = QString::fromStdString(text).toFloat(&isNumber); isNumber && std::isfinite(value))
        return value;
    Log::Warning("Error, can't parse monetization value {}", text);
    return std::nullopt;
}

}

Task<std::optional<float>> ValueRequest::SendRequest()
{
    // Without these settings there is no request to make, so this exit leaves no warning.
    if (_config.BundleId.empty() || _config.Url.empty())
        co_return std::nullopt;
    // `Address` dereferences the dictionary unchecked, so it must not be called before this wait
    // is over.
    if (!_appsFlyer.ConversionDataDictionary())
        co_await Next(_appsFlyer.ConversionDataChanged);

    const HttpRequest request{.Url = Address(), .MostBytes = MostAnswerBytes};
    if (_device.IsOnline()) {
        const auto response = co_await _http.Send(request);
        // An unreadable answer falls through to the same warning as a failed request or a device
        // that is offline.
        if (auto value = response.Succeeded() ? ReadAnswer(response.Body, _config.ValueKey) : std::nullopt)
            co_return value;
    }
    Log::Warning("Error on get ad monetization value with url {}", request.Url);
    co_return std::nullopt;
}

std::string ValueRequest::Address() const
{
    const auto mediaSource = _appsFlyer.ConversionDataDictionary()->value_or("media_source", "");
    return fmt::format("{}?bundleId={}&os=android&country={}&mediaSource={}", _config.Url, Escaped(_config.BundleId),
                       Escaped(_geoData.Country), Escaped(mediaSource));
}

std::optional<float> ValueRequest::ReadAnswer(const std::string& body, const std::string& key)
{
    std::optional<std::string> text;
    // A body that is not the expected JSON leaves `text` empty, just as a false `Status` does.
    try {
        if (const auto response = json::Read<ValueResponse>(body); response.Status)
            text = DecryptMetaValue(response.Data.Info, key);
    } catch (const json::Error&) {
    }
    return text ? ParseValue(*text) : std::nullopt;
}

}
