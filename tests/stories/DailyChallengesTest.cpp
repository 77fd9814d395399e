/*
 * Plays the daily mode through the running game, where the stored date of the first visit decides
 * which days are open. The helpers seed that date, switch the mode on or jump to the calendar, and
 * win a level; seeding comes first, because the others need the game at its menu. The last test
 * drives the calendar's model directly instead of tapping.
 */
#include "contracts/IMainMediator.h"
#include "data/levels/ILevelMapWrapper.h"
#include "data/saves/IProgressSaveData.h"
#include "framework/stage/ScreenNavigationService.h"
#include "modes/daily/CalendarMenu.h"
#include "modes/daily/CalendarUtils.h"
#include "modes/daily/DailyChallengesParams.h"
#include "platform/Clock.h"
#include "support/BoardPlayer.h"
#include "support/ReturningPlayer.h"

#include <gtest/gtest.h>

namespace modes {
namespace {

/// Today is 10 March 2025.
class DailyChallenges : public testing::Test {
protected:
    void StartWithFirstVisit(const char* date)
    {
        support::StartAtMenu(Game, {{"Daily Challenges Data", {{"First date", date}}}});
    }

    // The flag changes while the menu is already up, so the menu is closed and, once that is done,
    // shown again to pick it up. Ends with the information dialog open, which the caller has to
    // dismiss.
    void SwitchOn()
    {
        Game.Get<DailyChallengesParams>().IsChallengesEnabled = true;
        Mediator().CloseMainMenu([this] { Mediator().ShowMainMenu(); });
        Game.WaitFor("daily_challenges/info_calendar");
    }

    // Uses the navigation service instead of the tile, so it works while the mode is switched off.
    void OpenCalendar()
    {
        Game.Get<framework::ScreenNavigationService>().GoToDailyChallenges();
        Game.WaitFor("dailyCalendar");
    }

    void WinAndReturnToCalendar()
    {
        support::WaitForLevel(Game);
        support::SolveLevel(Game);
        Game.Tap("daily_challenges/go_to_calendar");
        // Checked right after the tap: the win screen must refuse further input while it leaves.
        EXPECT_FALSE(Game.Find("dailyWinScreen")->property("interactable").toBool());
        Game.WaitFor("dailyCalendar");
    }

    std::string DailyLevel(int index)
    {
        return Game.Get<data::ILevelMapWrapper>().GetLevelAt(contracts::Difficulty::Daily, index).Id;
    }

    contracts::IMainMediator& Mediator() { return Game.Get<contracts::IMainMediator>(); }

    support::GameDriver Game;
};

TEST_F(DailyChallenges, ADayOfTheCalendarIsPlayedAndTickedOff)
{
    StartWithFirstVisit("2025-03-03T14:00:00");
    EXPECT_FALSE(Game.Shows("dailyTile")) << "the mode ships switched off";
    OpenCalendar();
    // The day of the first visit is closed, the next one is the first open day, and today is the
    // last.
    for (const auto& [day, playable] :
         {std::pair{"March 3", false}, {"March 4", true}, {"March 10", true}, {"March 11", false}})
        EXPECT_EQ(Game.Find(day)->isEnabled(), playable) << day;

    Game.Tap("March 6");
    Game.Tap("common/play");
    WinAndReturnToCalendar();
    // Levels count from the day after the first visit: 4 March is 0, 5 March is 1, 6 March is 2.
    EXPECT_EQ(support::LevelInPlay(Game), DailyLevel(2));
    EXPECT_EQ(Game.DescriptionOf("March 6"), "Solved");
    EXPECT_TRUE(Game.Shows("1/31"));

    Game.Back();
    support::WaitForMenu(Game);
    EXPECT_FALSE(Game.Shows("dailyCalendar"));
}

TEST_F(DailyChallenges, TheTileContinuesTodaysLevelAndThenLeadsToTheCalendar)
{
    StartWithFirstVisit("2025-03-03T09:00:00");
    SwitchOn();
    Game.Back();
    Game.Tap("dailyTilePlay");
    support::WaitForLevel(Game);
    support::CheckCell(Game, support::TrueCell(Game, 0));
    // A checked cell that has been stored is what makes the tile offer to continue.
    Game.Get<data::IProgressSaveData>().StoreLevelProgress();
    const auto started = support::LevelInPlay(Game);
    Mediator().GoToMainMenu();

    EXPECT_EQ(Game.WaitFor("dailyTilePlay").property("text"), "Continue");
    Game.Tap("dailyTilePlay");
    WinAndReturnToCalendar();
    EXPECT_EQ(support::LevelInPlay(Game), started);

    Game.Back();
    Game.Tap("dailyTilePlay");
    Game.WaitFor("dailyCalendar");
}

TEST_F(DailyChallenges, ADayBeforeTheFirstVisitCannotBeStarted)
{
    StartWithFirstVisit("2025-03-14T14:00:00");
    OpenCalendar();
    Game.Tap("common/play");
    // Gives a wrongly started level time to appear before the checks.
    Game.Step(1);
    EXPECT_FALSE(Mediator().IsInGameplay());
    EXPECT_TRUE(Game.Shows("dailyCalendar"));
}

TEST_F(DailyChallenges, BrowsingCoversTheFirstMonthAndThreeMoreAcrossNewYear)
{
    StartWithFirstVisit("2024-12-18T14:00:00");
    const auto calendar = Game.Services().Create<CalendarMenu>();
    calendar->InitCalendar();
    EXPECT_FALSE(calendar->CanGoForward());
    EXPECT_EQ(calendar->SelectedDay(), 10);
    // Six blank cells and 31 days make 37, rounded up to six full weeks.
    ASSERT_EQ(calendar->Days().size(), 42u) << "March begins on a Saturday";
    EXPECT_EQ(calendar->Days()[6].Day, 1);

    for (int month = 0; month < 3; ++month) {
        EXPECT_TRUE(calendar->CanGoBack());
        calendar->SwitchMonth(true);
    }
    EXPECT_FALSE(calendar->CanGoBack());
    EXPECT_EQ(calendar->MonthTerm(), "daily_challenges/months/december");
    EXPECT_EQ(calendar->Year(), 2024);
    // 1 December 2024 is a Sunday, so 31 days fit into five weeks.
    EXPECT_EQ(calendar->Days().size(), 35u);
    // Index 0 is 19 December, the day after the first visit, so 12 is the 31st.
    EXPECT_EQ(calendar->SelectedLevelIndex(), 12);
}

}
}
