#pragma once

namespace platform {
class Clock;
}

namespace framework {
class ScreenNavigationService;
}

namespace contracts {
class IMainMediator;
}

namespace data {
class ICommonSaveData;
class ILevelMapWrapper;
class IProgressSaveData;
}

namespace modes {

class DailyChallengesParams;
class ICalendarUtils;

/// Starts daily levels, from the calendar or straight from the main menu.
class DailyLevelLauncher {
public:
    DailyLevelLauncher(const platform::Clock& clock, DailyChallengesParams& params, const ICalendarUtils& calendar,
                       const data::ILevelMapWrapper& levelMap, data::ICommonSaveData& common,
                       data::IProgressSaveData& progress, contracts::IMainMediator& mediator,
                       framework::ScreenNavigationService& navigation);

    void Play(int levelIndex);
    /// Continues the level that was left, else starts today's, else opens the calendar.
    void TryPlayDailyChallenges();

private:
    void Start(int levelIndex);

    const platform::Clock& _clock;
    DailyChallengesParams& _params;
    const ICalendarUtils& _calendar;
    const data::ILevelMapWrapper& _levelMap;
    data::ICommonSaveData& _common;
    data::IProgressSaveData& _progress;
    contracts::IMainMediator& _mediator;
    framework::ScreenNavigationService& _navigation;
};

}
