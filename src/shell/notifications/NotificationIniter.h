#pragma once

#include "framework/commands/AbstractWaiter.h"
#include "shell/notifications/NotificationService.h"

#include <map>

namespace platform {
class Localization;
class Random;
}

namespace data {
class CommonGameConfig;
class IDetectiveSaveData;
}

namespace modes {
class DetectiveStoriesParams;
}

namespace shell {

struct ProcessState;

/// Schedules the reminders to play, once in a process.
class NotificationIniter final : public framework::AbstractWaiter {
public:
    struct FireTime {
        platform::DateTime Time;
        bool Moved;
    };

    NotificationIniter(NotificationService& service, const data::CommonGameConfig& config,
                       const platform::Localization& localization, const platform::Clock& clock,
                       platform::Random& random, ProcessState& process, const modes::DetectiveStoriesParams& stories,
                       const data::IDetectiveSaveData& storyRecord);

    int Order() const override { return 12; }

    /// Takes the delays in hours by category. A text that cannot be read schedules nothing.
    void ApplyConfig(const std::string& json);
    /// Nothing fires between 22:00 and 10:00; such a time moves to the coming evening.
    FireTime GetFireTime(int hoursOfDelay) const;

private:
    using Delays = std::map<std::string, std::vector<int>>;

    void Execute() override;
    void ScheduleNotifications(const Delays& delays);
    /// Returns its lines for the log.
    std::string ScheduleCategory(const std::string& category, const std::vector<int>& delays);
    std::vector<NotificationText> LoadNotifications(const std::string& category) const;
    int ChooseText(const std::string& category, int count);
    bool IsStoryEventUnderWay() const;
    std::optional<double> HoursLeftInStoryEvent() const;

    NotificationService& _service;
    const data::CommonGameConfig& _config;
    const platform::Localization& _localization;
    const platform::Clock& _clock;
    platform::Random& _random;
    ProcessState& _process;
    const modes::DetectiveStoriesParams& _stories;
    const data::IDetectiveSaveData& _storyRecord;
};

}
