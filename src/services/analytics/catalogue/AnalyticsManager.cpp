/*
 * Sends the catalogue's general events and the milestones that depend on progress and on the age
 * of the install. The two `SendEvent` forms log an event and pass it to the analytics hub, while
 * `SendDirectly` calls the two clients itself. The block puzzle methods change the shared save
 * record, let `SendMilestones` add to its lists of sent thresholds, and only then save it.
 */
#include "services/analytics/catalogue/AnalyticsManager.h"

#include "data/config/CommonGameConfig.h"
#include "data/saves/ICommonSaveData.h"
#include "data/saves/Records.h"
#include "platform/Device.h"
#include "platform/PreferenceStore.h"
#include "platform/clients/AnalyticsClients.h"
#include "services/backend/BackendRemoteConfigResolver.h"
#include "services/remoteconfig/FirebaseManager.h"

#include <QString>

namespace services {

using namespace platform;
using enum AnalyticsType;

namespace {

void LogEvent(const std::string& name, const EventParameters& parameters)
{
    auto message = fmt::format("Event:: {}\n", name);
    for (const auto& [key, value] : parameters)
        message += fmt::format("{}: {}\n", key, LoggableText(key, value));
    Log::Info("{}", message);
}

bool IsOneOf(int value, std::initializer_list<int> values)
{
    return std::ranges::count(values, value) > 0;
}

}

AnalyticsManager::AnalyticsManager(IAnalytics& analytics, const GameFacts& facts, IAppsFlyerClient& appsFlyer,
                                   IFirebaseAnalyticsClient& firebase, IBackendRemoteConfigResolver& backend,
                                   const Device& device, PreferenceStore& store)
    : _analytics(analytics),
      _facts(facts),
      _appsFlyer(appsFlyer),
      _firebase(firebase),
      _backend(backend),
      _device(device),
      _store(store)
{}

void AnalyticsManager::SendEvent(const std::string& name, const EventParameters& parameters)
{
    // The masked form writes the log entry, so the second half goes straight to the hub and the
    // event is logged once.
    SendEvent(name, parameters, Amplitude);
    _analytics.CustomEvent(name, parameters, UA, true);
}

void AnalyticsManager::SendEvent(const std::string& name, const EventParameters& parameters, AnalyticsType mask)
{
    LogEvent(name, parameters);
    _analytics.CustomEvent(name, parameters, mask, true);
}

void AnalyticsManager::SendDirectly(const std::string& name)
{
    _appsFlyer.SendEvent(name, {});
    _firebase.LogEvent(name, {});
}

void AnalyticsManager::InitFirebaseWithAppsflyerID()
{
    const auto id = _appsFlyer.GetAppsFlyerId();
    _firebase.SetAnalyticsCollectionEnabled(true);
    // Collection is already on by now, but without an id neither the login nor the install event
    // is sent. As the install flag stays unset, a later call can still send it.
    if (id.empty())
        return;
    _firebase.SetUserId(id);
    _backend.Init(_facts.Config().LoginURL(), id);
    SendEvent("custom_login", {{"device_id", _device.UniqueIdentifier()}, {"platform", "Android"}}, UA);

    constexpr auto Install = "bi_install";
    if (_store.GetInt(Install) == 1)
        return;
    // Only the first 100 characters of the token are sent.
    const auto token = QString::fromStdString(_store.GetString(FirebaseManager::DeviceTokenKey)).left(100);
    SendEvent(Install, {{"appsflyer_device_id", id}, {"fb_device_token", token.toStdString()}}, UA);
    // Set after the event, so that later calls stop at the check above and the install is reported
    // once.
    _store.SetInt(Install, 1);
}

void AnalyticsManager::level_N_finished()
{
    const int total = _facts.TotalProgress();
    if (!IsOneOf(total, {1, 3, 7, 14, 15, 30, 60}))
        return;
    const auto name = fmt::format("level_{}_finished", total);
    SendEvent(name, BalanceText(), UA);
    Log::Info("{}", name);
}

void AnalyticsManager::ua_finish_level()
{
    const int total = _facts.TotalProgress();
    if (!IsOneOf(total, {1, 5, 7, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 150, 200, 300}))
        return;
    // A day counts as a deadline, so one level can send several events. Level 10 on day 2 sends
    // `ua_finish_level_10_d3` and `ua_finish_level_10_d7`, on day 0 all three, and from day 8
    // none.
    for (const int day : {0, 3, 7}) {
        if (day >= _facts.DaysSinceFirstSession())
            SendEvent(fmt::format("ua_finish_level_{}_d{}", total, day), BalanceText(), UA);
    }
}

void AnalyticsManager::bd_levels_N()
{
    auto& record = _facts.Common().GetBlockPuzzleSaveData();
    data::Increase(record.TotalLevelsCompleted);
    // The last day counts from zero: 0 is the day of the first session, and 6 closes the first
    // seven days.
    SendMilestones("bd_levels_{}_d0", 0, record.TotalLevelsCompleted, {2, 3, 4, 7, 13}, record.SentLevelsEventsD0);
    SendMilestones("bd_levels_{}_d7", 6, record.TotalLevelsCompleted, {15, 23, 29, 43, 88}, record.SentLevelsEventsD7);
    _facts.Common().Save();
}

void AnalyticsManager::bd_keys_N(int keysGained)
{
    auto& record = _facts.Common().GetBlockPuzzleSaveData();
    // One gain can pass several thresholds: going from 8 keys to 20 on day 0 sends 9, 13 and 18.
    data::Increase(record.TotalKeysGained, keysGained);
    SendMilestones("bd_keys_{}_d0", 0, record.TotalKeysGained, {9, 13, 18, 27, 56}, record.SentKeysEventsD0);
    SendMilestones("bd_keys_{}_d7", 6, record.TotalKeysGained, {61, 93, 138, 211, 500}, record.SentKeysEventsD7);
    _facts.Common().Save();
}

void AnalyticsManager::SendMilestones(fmt::format_string<int> name, int lastDay, int total,
                                      std::initializer_list<int> thresholds, std::vector<int>& sent)
{
    if (_facts.DaysSinceFirstSession() > lastDay)
        return;
    for (const int threshold : thresholds) {
        // Each threshold is looked up by itself, so with a total of 4 and only 2 in `sent`, both 3
        // and 4 go out. The caller must save the record afterwards, or `sent` forgets them.
        if (threshold <= total && std::ranges::count(sent, threshold) == 0) {
            sent.push_back(threshold);
            SendEvent(fmt::format(name, int{threshold}), {}, UA);
        }
    }
}

}
