/*
 * Chooses a daily level, records the choice in the save and asks the mediator to start it.
 * TryPlayDailyChallenges picks between a saved level, today's level and the calendar, while Play
 * takes an index chosen elsewhere. Both end in Start, which reads the selection and the single
 * progress slot from shared save data.
 */
#include "modes/daily/DailyLevelLauncher.h"

#include "contracts/CalendarSelection.h"
#include "contracts/IGameState.h"
#include "contracts/IMainMediator.h"
#include "data/levels/ILevelMapWrapper.h"
#include "data/saves/IProgressSaveData.h"
#include "framework/stage/ScreenNavigationService.h"
#include "modes/daily/CalendarUtils.h"
#include "modes/daily/DailyChallengesParams.h"
#include "platform/Clock.h"

namespace modes {

using namespace contracts;

DailyLevelLauncher::DailyLevelLauncher(const platform::Clock& clock, DailyChallengesParams& params,
                                       const ICalendarUtils& calendar, const data::ILevelMapWrapper& levelMap,
                                       data::ICommonSaveData& common, data::IProgressSaveData& progress,
                                       IMainMediator& mediator, framework::ScreenNavigationService& navigation)
    : _clock(clock),
      _params(params),
      _calendar(calendar),
      _levelMap(levelMap),
      _common(common),
      _progress(progress),
      _mediator(mediator),
      _navigation(navigation)
{}

void DailyLevelLauncher::Play(int levelIndex)
{
    IGameState::level_override = levelIndex;
    Start(levelIndex);
}

void DailyLevelLauncher::TryPlayDailyChallenges()
{
    _params.TryInitFirstDate();
    _common.SetSelectedDifficulty(Difficulty::Daily);
    if (const auto snapshot = _progress.GetProgressData(GameMode::DailyChallenge)) {
        // The saved level may belong to an earlier day, so its date is restored along with it.
        // This path calls Start directly and leaves level_override as it is.
        CalendarSelection::SelectedDate = _common.GetDailyChallengesData().SavedDateLevel;
        Start(_levelMap.GetLevelIndex(Difficulty::Daily, snapshot->Id, true));
        return;
    }

    const auto now = _clock.Now();
    // With 30 daily levels the playable indexes are 0 to 29. A date outside that range, or a day
    // already passed, opens the calendar instead.
    const int today = _calendar.GetLevelIndexByDate(now);
    if (_calendar.IsLevelPassed(now) || today < 0 || today >= _levelMap.LevelCount(Difficulty::Daily)) {
        _navigation.GoToDailyChallenges();
        return;
    }
    CalendarSelection::SelectedDate = now;
    Play(today);
}

// The selection is stored before StartLevel, which is given just a placement. A snapshot whose Id
// matches the chosen level is kept, and that is how a resumed level retains its marks.
void DailyLevelLauncher::Start(int levelIndex)
{
    _common.SetSelectedDifficulty(Difficulty::Daily);
    _common.SetSelectedLevelIndex(levelIndex);
    // There is one slot for all days, and another day's marks would not fit this board.
    const auto snapshot = _progress.GetProgressData(GameMode::DailyChallenge);
    if (snapshot && snapshot->Id != _levelMap.GetLevelAt(Difficulty::Daily, levelIndex).Id)
        _progress.ClearLevelProgress(true);
    _mediator.StartLevel(IGameState::PlacementStartGameMainMenu);
}

}
