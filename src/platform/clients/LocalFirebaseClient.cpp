/*
 * Remote configuration moves through two stages here: a fetch fills `_fetched`, and activation
 * moves that into `_active`, the map that lookups read and that is written to disk. The
 * constructor seeds `_active` from the file an earlier activation left, so lookups can answer
 * before any fetch. The messaging token goes out as an event, and reported exceptions go to the
 * journal.
 */
#include "platform/clients/LocalFirebaseClient.h"

#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Options.h"
#include "platform/ServiceSettings.h"
#include "platform/clients/AnalyticsJournal.h"
#include "platform/clients/LocalAnalyticsClients.h"

#include <QFile>
#include <QSaveFile>

namespace platform {

LocalFirebaseClient::LocalFirebaseClient(const Options& options, const ServiceSettings& settings, const Device& device,
                                         Http& http, AnalyticsJournal& journal)
    : _options(options),
      _device(device),
      _http(http),
      _journal(journal),
      _token(settings.String("stand_ins/messaging_token", StandInIdentifier(device, "messaging"))),
      _file(device.DataFolder() / "remote-config.json")
{
    // A missing file leaves the map empty, and so does one that does not parse.
    if (QFile file(_file); file.open(QIODevice::ReadOnly))
        _active = ParseValues(file.readAll().toStdString()).value_or(Values());
}

Task<std::string> LocalFirebaseClient::CheckAndFixDependencies()
{
    co_return Available;
}

void LocalFirebaseClient::OpenDefaultApp()
{
    _scope.Post([this] { MessagingTokenReceived.Raise(_token); });
}

Task<bool> LocalFirebaseClient::RefreshInstallationsToken()
{
    co_return true;
}

Task<bool> LocalFirebaseClient::Fetch()
{
    // No service answers at once, so what is read as the program starts sees the values of the start before.
    co_await NextFrame();
    if (_options.RemoteConfigUrl.empty()) {
        // With neither a URL nor JSON the fetch succeeds with an empty map, so the next activation
        // drops the values kept from before. JSON that does not parse gives nothing, and the fetch
        // answers false.
        _fetched = _options.RemoteConfigJson.empty() ? Values() : ParseValues(_options.RemoteConfigJson);
    } else if (_device.IsOnline()) {
        const HttpRequest request{.Url = _options.RemoteConfigUrl, .TimeoutSeconds = 60};
        const auto response = co_await _http.Send(request);
        if (response.Succeeded())
            _fetched = ParseValues(response.Body);
        else
            Log::Warning("The remote configuration cannot be fetched: {}", response.Error);
    }
    // Offline or after a failed request `_fetched` stays as it was, so an earlier result not yet
    // activated still answers true.
    co_return _fetched.has_value();
}

Routine LocalFirebaseClient::Activate()
{
    // The exchange empties `_fetched`, so a second activation without a new fetch does nothing.
    // Equal values skip the write to disk.
    if (auto fetched = std::exchange(_fetched, {}); fetched && *fetched != _active) {
        _active = std::move(*fetched);
        Store();
    }
    co_return;
}

std::optional<std::string> LocalFirebaseClient::Find(const std::string& key) const
{
    const auto found = _active.find(key);
    return found != _active.end() ? std::optional(found->second) : std::nullopt;
}

void LocalFirebaseClient::ReportException(const std::string& message)
{
    _journal.Append("crashes", "non_fatal", {{"message", message}});
}

std::optional<LocalFirebaseClient::Values> LocalFirebaseClient::ParseValues(const std::string& text)
{
    try {
        const auto object = json::Parse(text);
        if (!object.is_object())
            throw json::Error("It is not an object");
        Values values;
        // A string is taken without its quotes and any other value as its JSON text, so {"a": "x",
        // "b": true} gives x and true.
        for (const auto& [key, value] : object.items())
            values[key] = value.is_string() ? value.get<std::string>() : json::Write(value);
        return values;
    } catch (const json::Error& error) {
        Log::Warning("The remote configuration cannot be read: {}", error.what());
        return std::nullopt;
    }
}

void LocalFirebaseClient::Store() const
{
    QSaveFile file(QString::fromStdString(_file));
    const auto text = QByteArray::fromStdString(json::Write(_active));
    // QSaveFile replaces the old file only on commit, so a failed write leaves the earlier values
    // in place.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) < 0 || !file.commit())
        Log::Warning("The remote configuration cannot be kept: {}", file.errorString().toStdString());
}

}
