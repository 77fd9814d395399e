/*
 * Decides which story event is current, which phase it is in and how far its pictures are open.
 * Load turns the JSON into _events and points _current at one of them, or at nothing when no event
 * may run. Status, start time and progress stay in the save and are read again on each query, so
 * answers follow the save at once. SetCurrentEventState acts on deadlines that have passed, and it
 * or StartNextEvent moves on to another event.
 */
#include "modes/stories/DetectiveStoriesParams.h"

#include "data/levels/GameModeResolver.h"
#include "data/saves/ICommonSaveData.h"
#include "data/saves/IDetectiveSaveData.h"
#include "platform/Assets.h"
#include "platform/Clock.h"
#include "platform/Json.h"
#include "platform/Localization.h"
#include "platform/Log.h"

#include <QStringList>

#include <cmath>
#include <filesystem>

namespace modes {

using namespace platform;
using PictureStatus = contracts::DetectiveStoriesPictureStatus;

namespace {

// Negative, so GetEventWithMinPriority can reject it with a plain sign test.
constexpr int NotEligible = -1;
/// Beyond any launch count, so that a half-played event is the last resort.
constexpr int FirstPictureInProgress = 1'000'001;
constexpr int MaxParts = 1000;

struct Configuration {
    void Describe(auto& field)
    {
        field("enabled_after_levels", EnabledAfterLevels);
        field("interval", Interval);
        field("events", Events);
    }

    std::optional<OrderedMap<std::string, int>> EnabledAfterLevels;
    std::optional<int> Interval;
    std::optional<std::vector<DetectiveStoriesEvent>> Events;
};

// The three per-picture lists may be longer than parts but not shorter, since they are indexed by
// picture. Positive part counts make LevelsBefore grow with every picture, which PictureOfLevel
// relies on.
bool DescribesEveryPicture(const DetectiveStoriesEvent& event)
{
    const auto described = std::min({event.parts_number.size(), event.images.size(), event.rewards.size()});
    return !event.parts.empty() && described >= event.parts.size() &&
           std::ranges::all_of(event.parts, [](int parts) { return parts > 0 && parts <= MaxParts; });
}

/// The picture that holds a level of the event; the last one for a level past its end.
int PictureOfLevel(const DetectiveStoriesEvent& event, int level)
{
    // Walks back from the last picture to the first start that is not above the level. With parts
    // {6, 9, 12} the starts are 0, 6 and 15, so level 7 is in picture 1, and level 27 stays in
    // picture 2.
    int picture = event.PictureCount() - 1;
    while (picture > 0 && event.LevelsBefore(picture) > level)
        --picture;
    return picture;
}

}

DetectiveStoriesParams::DetectiveStoriesParams(const Clock& clock, const Localization& localization,
                                               data::ICommonSaveData& common, data::IDetectiveSaveData& save)
    : _clock(clock), _localization(localization), _common(common), _save(save)
{}

// Required fields and picture lists are checked before any member changes, so a configuration that
// fails these checks leaves the earlier events in place. A missing "enabled_after_levels" keeps
// the thresholds already held.
void DetectiveStoriesParams::Load(std::string_view jsonData)
{
    auto configuration = json::Read<Configuration>(jsonData);
    if (!configuration.Interval || !configuration.Events)
        throw json::Error(R"("interval" or "events" is missing)");
    if (!std::ranges::all_of(*configuration.Events, DescribesEveryPicture))
        throw json::Error("An event does not describe all of its pictures");

    if (configuration.EnabledAfterLevels) {
        _levelsToUnlock.clear();
        for (const auto& [name, levels] : *configuration.EnabledAfterLevels) {
            const auto difficulty = data::DifficultyConverter::GetDifficultyByString(name);
            // If two names convert to the same difficulty, the first one in the JSON wins.
            if (!_levelsToUnlock.contains(difficulty))
                _levelsToUnlock[difficulty] = levels;
        }
    }
    _interval = *configuration.Interval;
    _events = std::move(*configuration.Events);
    // _current points into _events, so it has to be chosen again whenever that vector is replaced.
    _current = GetCurrentEvent(false);
    DoLoaded();
}

// All thresholds must be met, and with none configured the result is true.
bool DetectiveStoriesParams::IsAvailableByLevels() const
{
    return std::ranges::all_of(_levelsToUnlock, [this](const auto& threshold) {
        return _common.IsEnabledByCompletedLevels(threshold.first, threshold.second);
    });
}

bool DetectiveStoriesParams::IsAvailableByLanguage() const
{
    return std::ranges::find(Languages, _localization.CurrentLanguage()) != Languages.end();
}

// Gives the threshold of the first main difficulty that has one, or 0 if none has.
int DetectiveStoriesParams::GetAvailableLevel() const
{
    for (const auto difficulty : data::MainDifficulties) {
        if (_levelsToUnlock.contains(difficulty))
            return _levelsToUnlock.at(difficulty);
    }
    return 0;
}

std::optional<int> DetectiveStoriesParams::CurrentEventId() const
{
    return _current ? std::optional(_current->id) : std::nullopt;
}

// An event stored in the save takes precedence over any priority, and one that is no longer
// configured gives null. Between events, meaning status None with a start date, the interval
// counts from that date: 3 days after a start on the 10th allows the next on the 13th.
// ignoreInterval lifts that wait.
const DetectiveStoriesEvent* DetectiveStoriesParams::GetCurrentEvent(bool ignoreInterval) const
{
    const auto stored = _save.CurrentEventData();
    const auto nextAllowed = stored.StartTime().AddDays(_interval);
    const bool isBetweenEvents = stored.Status == Status::None && !stored.StartDate.value_or("").empty();
    if (!ignoreInterval && isBetweenEvents && _clock.Now() < nextAllowed) {
        Log::Info("No story event is loaded: the last one is of {}, the next may start at {}", *stored.StartDate,
                  nextAllowed.ToSortable());
        return nullptr;
    }
    return stored.Id == 0 ? GetEventWithMinPriority() : GetEventById(stored.Id);
}

const DetectiveStoriesEvent* DetectiveStoriesParams::GetEventWithMinPriority() const
{
    const auto sinceFirstSession = _clock.UtcNow() - _common.FirstSessionDate();
    // Floor keeps a clock set before the first session negative: half a day early gives -1, where
    // a bare cast would give 0 and activate day-0 events.
    const auto days = static_cast<int>(std::floor(static_cast<float>(sinceFirstSession.TotalDays())));
    const DetectiveStoriesEvent* best = nullptr;
    int bestPriority = 0;
    for (const auto& event : _events) {
        const int priority = GetEventPriority(event, days);
        Log::Info("Story event {} on day {}: {} of {} parts, priority {}", event.id, days,
                  _save.EventsProgress().value_or(event.id, 0), event.LevelCount(), priority);
        // The comparison is strict, so among equal priorities the event listed first wins.
        if (priority >= 0 && (!best || priority < bestPriority)) {
            best = &event;
            bestPriority = priority;
        }
    }
    return best;
}

// The lowest value wins. An event without a progress entry gets 0, one launched twice without
// progress gets 2, and one left in its second picture gets 1,000,002. Disabled, early and
// completed events are not eligible.
int DetectiveStoriesParams::GetEventPriority(const DetectiveStoriesEvent& event, int daysFromFirstSession) const
{
    if (!event.enabled || daysFromFirstSession < event.day_activation)
        return NotEligible;
    if (!_save.EventsProgress().contains(event.id))
        return 0;
    const int progress = _save.EventsProgress().at(event.id);
    if (progress == 0)
        return _save.LaunchesCount().value_or(event.id, 0);
    if (progress < 0) {
        Log::Error("Unknown event priority. Event id: {}. Next level: {}", event.id, progress);
        return NotEligible;
    }
    return progress >= event.LevelCount() ? NotEligible : FirstPictureInProgress + PictureOfLevel(event, progress);
}

const DetectiveStoriesEvent* DetectiveStoriesParams::GetEventById(int id) const
{
    const auto found = std::ranges::find(_events, id, &DetectiveStoriesEvent::id);
    return found != _events.end() ? &*found : nullptr;
}

std::string DetectiveStoriesParams::GetEventIdText(int id) const
{
    const auto* event = GetEventById(id);
    return event ? event->event_id : std::string();
}

// Starts the chosen event if the save holds none, otherwise settles what has happened since.
// Completion is tested first, so an event played to the end becomes Finished even if its time is
// also up. Expired play time leads to the end phase while an extension remains, and to clearing
// otherwise.
void DetectiveStoriesParams::SetCurrentEventState()
{
    if (!_current)
        return;
    const auto stored = _save.CurrentEventData();
    if (stored.Id == 0) {
        _save.StartEvent(_current->id);
        return;
    }
    Log::Info("---LOADED EVENT STARTED: {} with id {}", stored.StartDate.value_or(""), stored.Id);
    const bool isPlayTimeOver = IsFinishedMainPhaseCurrentEvent() || IsFinishedExtendedPhaseCurrentEvent();
    if (IsWrongFinishedStatusCurrentEvent())
        _save.FinishEvent(_current->id);
    else if (isPlayTimeOver && IsCanExtendCurrentEvent())
        _save.StartEndPhaseEvent(_current->id);
    else if (isPlayTimeOver || IsFinishedEndPhaseCurrentEvent() || IsFinishedFinalPhaseCurrentEvent())
        ClearAndMoveOn();
}

// The save is cleared before choosing, because GetCurrentEvent would return the stored event
// again. The interval still applies here, so there may be no event afterwards.
void DetectiveStoriesParams::ClearAndMoveOn()
{
    _save.ClearEvent(_current->id);
    _current = GetCurrentEvent(false);
    if (_current)
        _save.StartEvent(_current->id);
}

// Ignores the interval, unlike ClearAndMoveOn. The caller closes the old event in the save
// beforehand, or its stored id would be chosen again.
void DetectiveStoriesParams::StartNextEvent()
{
    _current = GetCurrentEvent(true);
    if (_current)
        _save.StartEvent(_current->id);
}

bool DetectiveStoriesParams::IsRunning(Status phase) const
{
    return _current && _save.CurrentEventData().Status == phase && _clock.Now() < Deadline();
}

bool DetectiveStoriesParams::IsOver(Status phase) const
{
    return _current && _save.CurrentEventData().Status == phase && Deadline() < _clock.Now();
}

// Needs a current event, which IsRunning and IsOver test before calling. The hours count from the
// stored start time, and the status selects the duration. A finished event keeps the
// prolongation's length if it was extended.
DateTime DetectiveStoriesParams::Deadline() const
{
    const auto stored = _save.CurrentEventData();
    int hours = _current->duration;
    if (stored.Status == Status::EndPhase)
        hours = _current->end_phase_duration;
    else if (stored.Status == Status::ExtendedPhase ||
             (stored.Status == Status::Finished && IsProlongatedCurrentEvent()))
        hours = _current->prolongation_duration;
    return stored.StartTime().AddHours(hours);
}

bool DetectiveStoriesParams::IsProlongatedCurrentEvent() const
{
    return _current && _current->prolongation && _save.CurrentEventData().CountMadeProlongations > 0;
}

// With a maximum of 2, extending is possible after 0 or 1 prolongations and refused after 2.
bool DetectiveStoriesParams::IsCanExtendCurrentEvent() const
{
    return _current && _current->prolongation &&
           _save.CurrentEventData().CountMadeProlongations < _current->prolongation_max_count;
}

bool DetectiveStoriesParams::IsWrongFinishedStatusCurrentEvent() const
{
    return AreAllPicturesCompleted() && _save.CurrentEventData().Status != Status::Finished;
}

// Asks GetCurrentEvent rather than _current, so the result is false while the interval between
// events runs. An event without a progress entry counts as not completed, whatever its status.
bool DetectiveStoriesParams::IsCompletedCurrentEvent() const
{
    const auto* event = GetCurrentEvent(false);
    if (!event || !_save.EventsProgress().contains(event->id))
        return false;
    return _save.CurrentEventData().Status == Status::Finished ||
           _save.EventsProgress().at(event->id) >= event->LevelCount();
}

// Outside the three timed phases this falls back to the start time, which leaves no time remaining
// once the event has begun.
DateTime DetectiveStoriesParams::CurrentEventFinishDate() const
{
    const bool hasTime = IsMainPhaseCurrentEvent() || IsExtendedPhaseCurrentEvent() || IsFinalPhaseCurrentEvent();
    return hasTime ? Deadline() : _save.CurrentEventData().StartTime();
}

// Also true once the finish date has passed, as the difference is then negative.
bool DetectiveStoriesParams::IsRestTimeLessThanHour() const
{
    return (CurrentEventFinishDate() - _clock.Now()).TotalHours() <= 1;
}

// Shows the two largest units that matter, so seconds appear in the last hour. An expired event is
// clamped to zero instead of counting below it.
QString DetectiveStoriesParams::GetTextRestTime() const
{
    const auto rest = std::max(CurrentEventFinishDate() - _clock.Now(), TimeSpan());
    if (rest.Days() > 0)
        return Amount(rest.Days(), "day") + ", " + Amount(rest.Hours(), "hour");
    if (rest.Hours() > 0)
        return Amount(rest.Hours(), "hour") + ", " + Amount(rest.Minutes(), "minute");
    return Amount(rest.Minutes(), "minute") + ", " + Amount(rest.Seconds(), "second");
}

// 30 hours becomes 1 day and 6 hours, and 48 hours just 2 days. Zero hours or no event gives an
// empty text.
QString DetectiveStoriesParams::GetTextExtension() const
{
    const int hours = _current ? _current->prolongation_duration : 0;
    QStringList parts;
    if (hours >= 24)
        parts << Amount(hours / 24, "day");
    if (hours % 24 > 0)
        parts << Amount(hours % 24, "hour");
    return parts.join(' ');
}

QString DetectiveStoriesParams::Amount(int number, const std::string& unit) const
{
    return QString::number(number) + _localization.Text("generic/abbreviation/" + unit);
}

// Summed in 64 bits and clamped, so large or negative stored values cannot overflow the int
// result.
int DetectiveStoriesParams::GetCompletedLevels() const
{
    std::int64_t levels = 0;
    for (const auto& event : _events)
        levels += _save.EventsProgress().value_or(event.id, 0);
    return static_cast<int>(std::clamp<std::int64_t>(levels, 0, std::numeric_limits<int>::max()));
}

// Earlier events are those with a lower id, whatever their place in the list, and disabled ones
// count too.
int DetectiveStoriesParams::GetCountLevelsInPrevEvents() const
{
    int levels = 0;
    for (const auto& event : _events) {
        if (_current && event.id < _current->id)
            levels += event.LevelCount();
    }
    return levels;
}

int DetectiveStoriesParams::GetNextLevelNumber() const
{
    return _current ? _save.EventsProgress().value_or(_current->id, 0) : 0;
}

int DetectiveStoriesParams::GetCurrentPictureIndex() const
{
    return _current ? PictureOfLevel(*_current, GetNextLevelNumber()) : 0;
}

// Turns the map-wide index into one within the event. With 20 earlier levels and parts {6, 9},
// index 30 is level 10, in picture 1. An index past the event gives 0.
int DetectiveStoriesParams::GetPictureIndexBySelectedLevelIndex() const
{
    const int level = _common.SelectedLevelIndex() - GetCountLevelsInPrevEvents();
    return _current && level < _current->LevelCount() ? PictureOfLevel(*_current, level) : 0;
}

// With parts {6, 9, 12} and next level 7, picture 0 has 7 opened and is Completed, picture 1 has 1
// and is in Progress, and picture 2 has -8 and is Closed.
PictureStatus DetectiveStoriesParams::GetPictureStatus(int picture) const
{
    const int opened = GetOpenedLevelsForPicture(picture);
    if (opened < 0)
        return PictureStatus::Closed;
    return opened < GetLevelsInPicture(picture) ? PictureStatus::Progress : PictureStatus::Completed;
}

// The range check comes first, as LevelsBefore would run past the vector. The result can be
// negative or exceed the picture's size, and GetPictureStatus depends on both.
int DetectiveStoriesParams::GetOpenedLevelsForPicture(int picture) const
{
    RequirePicture(picture);
    return GetNextLevelNumber() - _current->LevelsBefore(picture);
}

// Any count other than 6 or 12 falls back to the 3x3 border.
DetectiveStoriesBorderType DetectiveStoriesParams::GetBorderType(int picture) const
{
    using enum DetectiveStoriesBorderType;
    const int parts = GetLevelsInPicture(picture);
    if (parts == 6)
        return Border2x3;
    return parts == 12 ? Border3x4 : Border3x3;
}

// Compares names without their extension and returns the matching one under "stories/", or an
// empty string if none matches.
std::string DetectiveStoriesParams::GetPicturePath(std::string_view pictureName)
{
    // The name is remote, so it only ever picks from the list.
    for (const auto& path : assets::List("art/stories")) {
        const auto name = std::filesystem::path(path).stem().string();
        if (name == pictureName)
            return "stories/" + name;
    }
    return {};
}

void DetectiveStoriesParams::RequirePicture(int picture) const
{
    if (picture < 0 || picture >= GetPictureCount())
        throw std::out_of_range(fmt::format("Picture index  \"{}\" was not found", picture));
}

}
