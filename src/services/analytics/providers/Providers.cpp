/*
 * Adapts the common event routing to four clients, each with its own value types and consent
 * switches. The base class decides whether an event is sent, queued or dropped, and SendEvent here
 * only converts the parameters and passes them on. Firebase and Facebook flush their queue when
 * their manager reports readiness. The other two count as ready from the start and apply the
 * consent in their constructors.
 */
#include "services/analytics/providers/Providers.h"

#include "platform/ServiceSettings.h"
#include "services/analytics/providers/FacebookManager.h"
#include "services/remoteconfig/FirebaseManager.h"

namespace services {

using namespace platform;

namespace {

// A missing value is sent as the text "NULL" instead of being left out, so its key still arrives.
std::string TextOrNull(const EventValue& value)
{
    return std::holds_alternative<std::monostate>(value) ? "NULL" : TextOf(value);
}

// Widens numbers to the 64-bit kinds: an int 5 becomes a std::int64_t 5, and a float 0.5 becomes a
// double 0.5. The last overload takes whatever is not exactly one of the four number types and
// turns it into text.
struct ToFirebaseValue {
    EventValue operator()(int value) const { return std::int64_t{value}; }
    EventValue operator()(std::int64_t value) const { return value; }
    EventValue operator()(float value) const { return double{value}; }
    EventValue operator()(double value) const { return value; }
    EventValue operator()(const auto& value) const { return TextOrNull(value); }
};

}

FirebaseAnalyticsManager::FirebaseAnalyticsManager(OkrelAdsAnalytics& hub, IFirebaseAnalyticsClient& client,
                                                   FirebaseManager& manager)
    : AnalyticsProvider(hub, AnalyticsType::Firebase, "firebase"), _client(client), _manager(manager)
{
    _scope.Listen(manager.Readiness(), [this](bool ready) {
        if (!ready)
            return;
        // The consent reaches the client before the queued events do, so they are logged with the
        // switches already set.
        SetShareData(IsEnabled(SendStatus()));
        SendAwaitingAnalyticsEvents();
    });
}

bool FirebaseAnalyticsManager::IsInitialized() const
{
    // Asked of the manager on each call, so there is no second flag here that could fall out of
    // step with it.
    return _manager.IsReady();
}

void FirebaseAnalyticsManager::SendEvent(const std::string& name, const EventParameters& parameters)
{
    EventParameters typed;
    for (const auto& [key, value] : parameters)
        typed[key] = std::visit(ToFirebaseValue(), value);
    _client.LogEvent(name, typed);
}

void FirebaseAnalyticsManager::SetShareData(bool isEnabled)
{
    _client.SetAnalyticsCollectionEnabled(isEnabled);
}

AppsflyerAnalyticsManager::AppsflyerAnalyticsManager(OkrelAdsAnalytics& hub, IAppsFlyerClient& client)
    : AnalyticsProvider(hub, AnalyticsType::Appsflyer, "appsflyer"), _client(client)
{
    // The base constructor cannot reach this override, so the status it took from the hub is
    // applied here.
    SetShareData(IsEnabled(SendStatus()));
}

void AppsflyerAnalyticsManager::SendEvent(const std::string& name, const EventParameters& parameters)
{
    TextParameters texts;
    // The client takes texts only, so numbers lose their type here, unlike in the Firebase
    // provider.
    for (const auto& [key, value] : parameters)
        texts[key] = TextOrNull(value);
    _client.SendEvent(name, texts);
}

void AppsflyerAnalyticsManager::SetShareData(bool isEnabled)
{
    // Acts on a refusal only; a consent makes no call and leaves the client as it is.
    if (!isEnabled)
        _client.AnonymizeUser();
}

FacebookAnalyticsManager::FacebookAnalyticsManager(OkrelAdsAnalytics& hub, IFacebookClient& client,
                                                   FacebookManager& manager)
    : AnalyticsProvider(hub, AnalyticsType::Facebook, "facebook"), _client(client)
{
    _scope.Listen(manager.IsInitialized(), [this](bool initialized) {
        // The observable can also report false, which must not flush the queue.
        if (!initialized)
            return;
        SendAwaitingAnalyticsEvents();
        SetShareData(IsEnabled(SendStatus()));
    });
}

void FacebookAnalyticsManager::SendEvent(const std::string& name, const EventParameters& parameters)
{
    _client.LogAppEvent(name, 0, parameters);
}

void FacebookAnalyticsManager::SetShareData(bool isEnabled)
{
    // Both switches follow the one analytics consent. They concern what the client gathers by
    // itself, not the events passed to SendEvent.
    _client.SetAutoLogAppEventsEnabled(isEnabled);
    _client.SetAdvertiserIDCollectionEnabled(isEnabled);
}

AmplitudeAnalyticsManager::AmplitudeAnalyticsManager(OkrelAdsAnalytics& hub, IAmplitudeClient& client,
                                                     const ServiceSettings& settings)
    : AnalyticsProvider(hub, AnalyticsType::Amplitude, "amplitude"), _client(client)
{
    _client.SetLogging(true);
    // The tracking options are set before Init(), so the client starts with the current consent
    // already applied.
    SetShareData(IsEnabled(SendStatus()));
    _client.Init(settings.String("amplitude/url"), settings.String("amplitude/key"));
}

void AmplitudeAnalyticsManager::SendEvent(const std::string& name, const EventParameters& parameters)
{
    _client.LogEvent(name, parameters);
}

void AmplitudeAnalyticsManager::SetShareData(bool isEnabled)
{
    // These switches turn things off, so they hold the opposite of the consent: a refusal gives
    // disableCity = true. Only disableIDFV ignores it and stays false.
    _client.SetTrackingOptions({{"disableCity", !isEnabled},
                                {"disableIPAddress", !isEnabled},
                                {"disableIDFV", false},
                                {"disableIDFA", !isEnabled},
                                {"disableCountry", !isEnabled},
                                {"disableCarrier", !isEnabled},
                                {"disableADID", !isEnabled}});
    _client.TrackSessionEvents(true);
}

}
