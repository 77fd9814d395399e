/*
 * Keeps one saved record of starts, finished levels and watched adverts, and turns its changes
 * into acquisition events. `Initialize` only hooks the extra parameters, while `Init` loads the
 * record, counts the start, sends what is due, saves, and then begins to listen to adverts and to
 * the application's return. The marks of what was sent live in the same record, so a change to
 * them has to reach `Save` or the event may go out again after a restart. The two routines may
 * finish long after `Init` has returned.
 */
#include "services/analytics/acquisition/UAEventsController.h"

#include "contracts/IAds.h"
#include "data/saves/Records.h"
#include "framework/prefs/Storage.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/LifeCycle.h"
#include "platform/ServiceSettings.h"
#include "platform/clients/AnalyticsClients.h"
#include "services/analytics/acquisition/ValueRequest.h"
#include "services/remoteconfig/FirebaseManager.h"

#include <QString>

namespace services {

using namespace platform;

namespace {

constexpr int LogSessionsDays = 7;
// Each of these lists must rise, since `SendMilestones` moves its mark up to every threshold it
// sends and would skip a smaller one that came later.
constexpr std::array SessionsForLog{1, 3, 5, 10};
constexpr std::array SetsForLog{1, 3, 7, 14, 30, 60};
constexpr std::array WatchAdsForLog{1, 3, 5, 7, 10, 30, 50, 100};

// Counts from zero: 1 January gives 0 and 1 February gives 31.
int DayOfYear(DateTime date)
{
    return (date - DateTime(date.Year(), 1, 1)).Days();
}

}

// An empty `Url` or `BundleId` makes `ValueRequest` give up before it sends anything.
UAEventsConfig::UAEventsConfig(const ServiceSettings& settings)
    : EnableUaEvents(settings.Bool("acquisition/enableUaEvents", true)),
      AdMonetizationEventOnlyOnFirstRun(settings.Bool("acquisition/monetizationEventFirstRun")),
      Url(settings.String("acquisition/value_url")),
      BundleId(settings.String("acquisition/bundle_id", Device::ApplicationId())),
      ValueKey(settings.String("acquisition/value_key"))
{}

UAEventsController::UAEventsController(const UAEventsConfig& config, IAnalytics& analytics, ValueRequest& valueRequest,
                                       Lazy<contracts::IAds> ads, IAppsFlyerClient& appsFlyer,
                                       IInstallReferrerClient& referrer, framework::Storage& storage,
                                       const PreferenceStore& store, const Clock& clock, const Device& device,
                                       LifeCycle& lifeCycle)
    : _config(config),
      _analytics(analytics),
      _valueRequest(valueRequest),
      _ads(ads),
      _appsFlyer(appsFlyer),
      _referrer(referrer),
      _storage(storage),
      _store(store),
      _clock(clock),
      _device(device),
      _lifeCycle(lifeCycle)
{}

void UAEventsController::Initialize()
{
    Log::Info("Initialize UAEvent");
    if (_config.EnableUaEvents)
        _scope.Listen(_analytics.ParametersFiller, [this](EventParameters& filled) { SetAnalitycsParams(filled); });
}

void UAEventsController::Init()
{
    Load();
    // Read before the count is raised, as a count of zero is the only sign of a first start.
    const bool firstStart = _data.m_sessionsCount == 0;
    data::Increase(_data.m_sessionsCount);
    if (firstStart)
        SendInstall();
    // Tried again on later starts until the flag is set, so a failed request costs only that
    // start, unless the setting limits it to the first run.
    if (_config.EnableUaEvents && !_data.m_monetizationEventSent)
        _scope.Run(SendMonetizationValue());
    SendMilestones(SessionsForLog, _data.m_sessionsCount, _data.m_loggedSession, "sessions_start_{}");
    CheckFirstSessionOfDay();
    CheckRetention();
    // Stores the raised count and the marks set above, including the new last launch, which
    // `CheckFirstSessionOfDay` does not save itself.
    Save();

    // Listen only now: a save before the load would put a blank record over the stored one.
    _scope.Listen(_lifeCycle.PauseChanged, [this](bool paused) {
        // A day may run out while the game lies in the background, so the return is checked as
        // well as the start.
        if (!paused)
            CheckRetention();
    });
    // The list holds addresses, so that the listener is added to the advert service's own event
    // and not to a copy.
    for (const auto* watched : {&_ads->EventInterstitialAdClosed, &_ads->EventRewardedVideoAdRewarded})
        _scope.Listen(*watched, [this] { OnAdWatched(); });
    for (const auto* clicked :
         {&_ads->EventInterstitialAdClicked, &_ads->EventRewardedVideoAdClicked, &_ads->EventBannerAdClicked})
        _scope.Listen(*clicked, [this] { OnAdClicked(); });
}

void UAEventsController::OnLevelComplete(int levelNumber)
{
    SendMilestones(SetsForLog, levelNumber, _data.m_loggedSet, "level_{}_finished");
    Save();
}

void UAEventsController::OneSessionEachThreeDaysEvent()
{
    // The index is the number of whole days since the first launch: 30 hours give 1 and so the
    // second flag. From the third full day on nothing is marked, nor when the clock stands before
    // the first launch.
    const std::array flags{&_data.m_dayOneLongSessionSended, &_data.m_dayTwoLongSessionSended,
                           &_data.m_dayThreeLongSessionSended};
    if (const auto age = _clock.UtcNow() - _data.m_firstLaunch; age.Ticks >= 0 && age.Days() < std::ssize(flags))
        *flags[static_cast<std::size_t>(age.Days())] = true;
}

void UAEventsController::SetAnalitycsParams(EventParameters& parameters) const
{
    parameters["session_inhouse_id"] = _data.m_sessionsCount;
    parameters["is_online_session"] = _device.IsOnline();
}

void UAEventsController::Load()
{
    // Every count of days starts from the first launch, so a record without one is no record.
    if (_storage.HasProperty(SavePath) && _storage.Load(_data, SavePath) && !_data.m_firstLaunch.IsMin())
        return;
    // The last launch is put one day back so that `CheckFirstSessionOfDay` sees a new day on the
    // very first start.
    _data = {.m_firstLaunch = _clock.UtcNow(), .m_lastLaunch = _clock.Now().AddDays(-1)};
}

void UAEventsController::Save()
{
    _storage.Save(_data, SavePath);
}

void UAEventsController::Send(const std::string& name, const EventParameters& parameters, AnalyticsType mask)
{
    // The switch is tested here and not by the callers, so their marks advance even while events
    // are off. Turning events on later does not send the milestones passed before.
    if (_config.EnableUaEvents)
        _analytics.CustomEvent(name, parameters, mask, false);
}

void UAEventsController::SendMilestones(std::span<const int> thresholds, int count, int& logged,
                                        fmt::format_string<int> name)
{
    // `logged` is the highest threshold sent so far, kept in the saved record by reference. With
    // sessions at 5 and `logged` at 1, the events for 3 and 5 go out and `logged` becomes 5; at 6
    // sessions nothing is sent.
    for (const int threshold : thresholds) {
        if (logged < threshold && threshold <= count) {
            logged = threshold;
            Send(fmt::format(name, int{threshold}));
        }
    }
}

void UAEventsController::SendInstall()
{
    Send("bi_install",
         {{"appsflyer_device_id", _appsFlyer.GetAppsFlyerId()},
          {"firebase_device_token", _store.GetString(FirebaseManager::DeviceTokenKey)}},
         AnalyticsType::Amplitude);
    if (_config.EnableUaEvents)
        _scope.Run(SendInstallSource());
}

Routine UAEventsController::SendInstallSource()
{
    const auto details = co_await _referrer.GetAttributionDetails();
    // A failed lookup comes back as text with this marker, not as a thrown error. `text` is a
    // copy, so cutting the marker for the log leaves `details` whole.
    if (auto text = QString::fromStdString(details); text.contains("Exception:")) {
        Log::Warning("Error on get ios attribution, json string: {}", text.remove("Exception:").toStdString());
        co_return;
    }
    Send("bi_install_aso", {{"appsflyer_device_id", _appsFlyer.GetAppsFlyerId()}, {"store_ad_json", details}},
         AnalyticsType::Amplitude);
}

Routine UAEventsController::SendMonetizationValue()
{
    // `Init` has already raised the count, so the first run is seen here as 1.
    if (_config.AdMonetizationEventOnlyOnFirstRun && _data.m_sessionsCount > 1) {
        Log::Info("Event ad_monetization_value will not be sent because session count is {}", _data.m_sessionsCount);
        co_return;
    }
    const auto value = co_await _valueRequest.SendRequest();
    if (!value)
        co_return;
    Send("ad_monetization_value", {{"af_revenue", *value}, {"eventCurrency", "USD"}},
         AnalyticsType::Appsflyer | AnalyticsType::Amplitude);
    // Set only once a value has been sent, and saved at once because the save in `Init` may be
    // long past.
    _data.m_monetizationEventSent = true;
    Save();
}

void UAEventsController::CheckFirstSessionOfDay()
{
    if (const auto now = _clock.Now(); DayOfYear(now) != DayOfYear(_data.m_lastLaunch)) {
        _data.m_lastLaunch = now;
        Send("day_1_session");
    }
}

void UAEventsController::CheckRetention()
{
    constexpr int SecondsPerDay = 24 * 60 * 60;
    // Measures 24 full hours, not a change of date: 86,399 seconds after the first launch nothing
    // happens, at 86,400 the event is due. It goes out at the first check after that, even if this
    // comes days later, and the flag keeps it from repeating.
    if (_data.m_wasDay1Retention ||
        _clock.UtcNow().ToUnixSeconds() - _data.m_firstLaunch.ToUnixSeconds() < SecondsPerDay)
        return;
    _data.m_wasDay1Retention = true;
    Send("day_1_retention");
    Save();
}

void UAEventsController::OnAdWatched()
{
    // Closed interstitials and rewarded videos share this one count, although the event's name
    // speaks only of `inter`.
    data::Increase(_data.m_watchedAdsCount);
    SendMilestones(WatchAdsForLog, _data.m_watchedAdsCount, _data.m_loggedWatchedAds, "ad_performed_inter_{}");
    Save();
}

void UAEventsController::OnAdClicked()
{
    if (_clock.UtcNow() < _data.m_firstLaunch.AddDays(LogSessionsDays))
        Save();
}

}
