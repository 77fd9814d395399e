/*
 * Turns a JSON table of delays in hours into scheduled notifications. Execute registers the
 * channel they are sent on, applies the config and reports completion. ApplyConfig parses the
 * table and lets one schedule through per process; each category then goes to ScheduleCategory,
 * where a delay gets a text and a fire time. The story event category differs from the others: it
 * needs an event under way, and its text depends on the hours left.
 */
#include "shell/notifications/NotificationIniter.h"

#include "data/config/CommonGameConfig.h"
#include "data/saves/IDetectiveSaveData.h"
#include "modes/stories/DetectiveStoriesParams.h"
#include "platform/Clock.h"
#include "platform/Localization.h"
#include "platform/Random.h"
#include "shell/boot/ProcessState.h"

namespace shell {

using namespace platform;

namespace {

constexpr auto DetectiveStories = "ds";

}

NotificationIniter::NotificationIniter(NotificationService& service, const data::CommonGameConfig& config,
                                       const Localization& localization, const Clock& clock, Random& random,
                                       ProcessState& process, const modes::DetectiveStoriesParams& stories,
                                       const data::IDetectiveSaveData& storyRecord)
    : _service(service),
      _config(config),
      _localization(localization),
      _clock(clock),
      _random(random),
      _process(process),
      _stories(stories),
      _storyRecord(storyRecord)
{}

void NotificationIniter::Execute()
{
    _service.Register();
    ApplyConfig(_config.NotificationDelays());
    // Reported as true even if the delays were unreadable, because ApplyConfig catches that error
    // and only logs it.
    Complete(true);
}

void NotificationIniter::ApplyConfig(const std::string& json)
{
    try {
        // Parsing comes before the flag is exchanged, so an unreadable text does not use up the
        // one chance and a later call can still schedule.
        const auto delays = json::Read<Delays>(json);
        if (!std::exchange(_process.NotificationsScheduled, true))
            ScheduleNotifications(delays);
    } catch (const json::Error& error) {
        Log::Warning("The notification delays cannot be read: {}", error.what());
    }
}

void NotificationIniter::ScheduleNotifications(const Delays& delays)
{
    auto log = fmt::format("Current Time: {}\n", _clock.Now().ToSortable());
    // A category in the config that is missing from this list is ignored.
    for (const std::string category : {"session", "daily", "final", DetectiveStories}) {
        if (delays.contains(category) && (category != DetectiveStories || IsStoryEventUnderWay()))
            log += ScheduleCategory(category, delays.at(category));
    }
    Log::Info("{}", log);
}

std::string NotificationIniter::ScheduleCategory(const std::string& category, const std::vector<int>& delays)
{
    const auto texts = LoadNotifications(category);
    const auto count = static_cast<int>(texts.size());
    std::string log;
    for (std::size_t position = 0; position < delays.size(); ++position) {
        // For the story event the index comes from the hours left, not from count, so it can point
        // past the last text; such a delay is skipped below.
        const int index = ChooseText(category, count);
        const auto [time, moved] = GetFireTime(delays[position]);
        // A text that counts the hours left would be wrong by the evening.
        if (index >= count || (category == DetectiveStories && index > 0 && moved))
            continue;
        _service.ScheduleNotification(texts[index], time);
        log += fmt::format("{} notification #{}: {} {}\n", QString::fromStdString(category).toUpper().toStdString(),
                           position + 1, time.ToSortable(), texts[index].Title);
    }
    return log;
}

std::vector<NotificationText> NotificationIniter::LoadNotifications(const std::string& category) const
{
    std::vector<NotificationText> texts;
    for (;;) {
        // Numbers run from 1 and stop at the first one lacking a title or a text, so a gap at n_3
        // hides n_4 and later.
        const auto term = fmt::format("notifications/{}/n_{}", category, texts.size() + 1);
        if (!_localization.HasTerm(term + "_title") || !_localization.HasTerm(term + "_text"))
            return texts;
        texts.push_back(
            {_localization.Text(term + "_title").toStdString(), _localization.Text(term + "_text").toStdString()});
    }
}

int NotificationIniter::ChooseText(const std::string& category, int count)
{
    const auto hours = category == DetectiveStories ? HoursLeftInStoryEvent() : std::nullopt;
    if (!hours)
        return _random.Range(0, count);
    // Hours are fractional: 24 gives 0, 23.5 gives 1, 12 gives 2, and 8 gives 3, as does a
    // negative value after the finish.
    return *hours >= 24 ? 0 : *hours > 12 ? 1 : *hours > 8 ? 2 : 3;
}

NotificationIniter::FireTime NotificationIniter::GetFireTime(int hoursOfDelay) const
{
    constexpr int FirstHour = 10;
    constexpr int LastHour = 21;
    const auto time = _clock.Now().AddHours(hoursOfDelay);
    const int hour = time.TimeOfDay().Hours();
    // Whole hours are compared, so 21:59 stays and 22:00 moves.
    if (hour >= FirstHour && hour <= LastHour)
        return {time, false};
    // At 20:00 a delay of 3 gives 23:00, which moves to 18:55 the next day; a delay of 8 gives
    // 04:00, which moves to 18:55 on that same date.
    return {time.Date().AddDays(hour > LastHour ? 1 : 0).AddHours(18).AddMinutes(55), true};
}

bool NotificationIniter::IsStoryEventUnderWay() const
{
    return _stories.IsEnabled() && !_stories.IsCompletedCurrentEvent();
}

std::optional<double> NotificationIniter::HoursLeftInStoryEvent() const
{
    // An empty result makes ChooseText fall back to a random text.
    if (!_stories.CurrentEvent() || !_storyRecord.CurrentEventData().StartDate)
        return std::nullopt;
    return (_stories.CurrentEventFinishDate() - _clock.Now()).TotalHours();
}

}
