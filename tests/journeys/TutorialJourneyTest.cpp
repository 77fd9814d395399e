#include "journeys/LessonJourney.h"

#include "contracts/IMainMediator.h"
#include "data/saves/ICommonSaveData.h"
#include "platform/InputSwitch.h"

namespace journeys {
namespace {

class Tutorial : public LessonJourney, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        support::SeedReturningPlayer(Game, {{"Map Progress", {{"Tutorial", 0}}}});
        platform::PreferenceStore(Game.Device.DataFolder() / "prefs.db")
            .SetInt(data::Preferences::LimitMistakesKey, GetParam());
        Game.Start();
        Player.WaitForLevel();
    }
};

TEST_P(Tutorial, ItsThreeLessonsLeadToTheMenu)
{
    PlayLessons();
    support::WaitForMenu(Game);
    EXPECT_TRUE(Game.Get<platform::InputSwitch>().IsOn());
}

TEST_P(Tutorial, OnlyWhatAStepAsksForWorksAndARestartBeginsAfresh)
{
    const auto steps = Steps();
    Game.WaitFor("common/ok");
    Game.Back();
    Game.Step(0.5);
    EXPECT_FALSE(Game.Shows("pause/title"));

    Follow(steps[0]);
    Follow(steps[1]);
    Game.WaitFor(QString::fromStdString(steps[2]["MessageKey"]));
    Game.TapAt(Game.CentreOf(*Game.Find(Player.CellName({2, 2}))));
    EXPECT_EQ(Marks(), 0);

    Game.Back();
    Game.WaitFor("pause/resume");
    EXPECT_FALSE(Game.Shows("pause/main_menu"));
    Game.Tap("pause/restart");
    for (const auto& step : steps)
        Follow(step);
    Game.WaitFor("common/continue");
    EXPECT_TRUE(Game.Shows("Lesson 1 learned"));
}

TEST_P(Tutorial, ALessonLeftHalfwayDoesNotReachIntoTheNextLevel)
{
    const auto steps = Steps();
    Follow(steps[0]);
    ASSERT_FALSE(Game.Get<platform::InputSwitch>().IsOn());

    Game.Get<contracts::IMainMediator>().GoToMainMenu();
    support::PlayFromMenu(Game);
    Game.Step(3);

    Player.Solve();
    EXPECT_EQ(Game.Events("tutorial_complete_step").size(), 1);
}

class FreeMarkingTutorial : public Tutorial {};

TEST_P(FreeMarkingTutorial, APlayerWhoStopsAtTheCrossIsToldToTapAgain)
{
    const auto steps = Steps();
    for (int step = 0; step < 3; ++step)
        Follow(steps[step]);
    Game.WaitFor("tutorials/basics/check");
    Game.Tap(Player.CellName({1, 0}));

    Game.Step(1.5);
    EXPECT_TRUE(Game.Shows("tutorials/basics/check"));
    Game.Step(1);
    EXPECT_TRUE(Game.Shows("tutorials/basics/step_3/special"));
}

INSTANTIATE_TEST_SUITE_P(, Tutorial, testing::Bool(), RulesName);
INSTANTIATE_TEST_SUITE_P(, FreeMarkingTutorial, testing::Values(false), RulesName);

}
}
