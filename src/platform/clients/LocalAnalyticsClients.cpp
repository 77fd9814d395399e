/*
 * Implements the local analytics clients: events end up in the journal under the provider's name,
 * and answers that a service would give come from the settings or a built-in default. Those
 * answers arrive by way of the frame loop rather than inside the call. Text parameters pass
 * through `Extended` to become the typed parameters that the journal takes.
 */
#include "platform/clients/LocalAnalyticsClients.h"

#include "platform/Device.h"
#include "platform/ServiceSettings.h"
#include "platform/clients/AnalyticsJournal.h"

#include <QCryptographicHash>

namespace platform {

namespace {

// Takes the parameters by value, so the caller's stay as they were. A text replaces a parameter of
// the same key.
EventParameters Extended(EventParameters parameters, const TextParameters& texts)
{
    for (const auto& [key, text] : texts)
        parameters[key] = text;
    return parameters;
}

}

std::string StandInIdentifier(const Device& device, const std::string& purpose)
{
    // The purpose is part of the hashed text, so two purposes on one device give unrelated
    // identifiers. The result is the first 32 of the hash's 64 hexadecimal digits.
    const auto seed = QByteArray::fromStdString(purpose + device.UniqueIdentifier());
    return QCryptographicHash::hash(seed, QCryptographicHash::Sha256).toHex().left(32).toStdString();
}

void LocalFirebaseAnalyticsClient::LogEvent(const std::string& name, const EventParameters& parameters)
{
    _journal.Append("firebase", name, parameters);
}

LocalAppsFlyerClient::LocalAppsFlyerClient(AnalyticsJournal& journal, const ServiceSettings& settings,
                                           const Device& device)
    : _journal(journal),
      _id(settings.String("stand_ins/attribution_id", StandInIdentifier(device, "attribution"))),
      _conversionData(settings.String("stand_ins/conversion_data", R"({"af_status":"Organic"})"))
{}

void LocalAppsFlyerClient::Start(const std::string&, const std::string&)
{
    // Posted to the next frame, so a listener that subscribes right after `Start` still hears it.
    // The scope drops the notice if the client is destroyed first.
    _scope.Post([this] { ConversionDataReceived.Raise(_conversionData); });
}

void LocalAppsFlyerClient::SendEvent(const std::string& name, const TextParameters& parameters)
{
    _journal.Append("appsflyer", name, Extended({}, parameters));
}

void LocalAppsFlyerClient::LogAdRevenue(const AdRevenue& revenue)
{
    const EventParameters payment{{"monetization_network", revenue.MonetizationNetwork},
                                  {"mediation_network", revenue.MediationNetwork},
                                  {"revenue", revenue.Amount},
                                  {"currency", revenue.Currency}};
    // The revenue's own parameters go in last, so one named "currency" would replace the field
    // above.
    _journal.Append("appsflyer", "af_ad_revenue", Extended(payment, revenue.Parameters));
}

Routine LocalFacebookClient::Init()
{
    // There is nothing to wait for, so the routine ends in its first step.
    _initialized = true;
    co_return;
}

// The value to sum is not journalled.
void LocalFacebookClient::LogAppEvent(const std::string& name, float, const EventParameters& parameters)
{
    _journal.Append("facebook", name, parameters);
}

void LocalAmplitudeClient::LogEvent(const std::string& name, const EventParameters& properties)
{
    _journal.Append("amplitude", name, properties);
}

Task<std::string> LocalInstallReferrerClient::GetAttributionDetails()
{
    // Waits a frame, so callers meet an answer that is not there at once.
    co_await NextFrame();
    co_return _settings.String("stand_ins/install_referrer", R"({"installReferrer":"utm_medium=organic"})");
}

}
