#include "journeys/LevelJourney.h"

#include "contracts/IMainMediator.h"
#include "data/levels/TutorialMap.h"
#include "data/saves/ICommonSaveData.h"
#include "platform/InputSwitch.h"

namespace journeys {
namespace {

class Tutorial : public UnderBothRules {
protected:
    void SetUp() override
    {
        support::SeedReturningPlayer(Game, {{"Map Progress", {{"Tutorial", 0}}}});
        platform::PreferenceStore(Game.Device.DataFolder() / "prefs.db")
            .SetInt(data::Preferences::LimitMistakesKey, GetParam());
        Game.Start();
        Player.WaitForLevel();
    }

    nlohmann::ordered_json Steps() { return Game.Get<data::TutorialMap>().GetSequence(Player.LevelId()).Steps; }

    /// Does what the step asks, once it has asked.
    void Follow(const nlohmann::ordered_json& step)
    {
        SCOPED_TRACE(step.at("Title").dump());
        if (step.contains("PopUpDialogEventArgs")) {
            Game.WaitFor(QString::fromStdString(step["PopUpDialogEventArgs"]["MessageKey"]));
            Game.Tap("common/ok");
            return;
        }
        Game.WaitFor(QString::fromStdString(step.at("MessageKey")));
        if (step.contains("ShowSwitcherFinger"))
            Game.Tap("game/switcher");
        for (const auto& wanted : step.value("CellsToGuess", nlohmann::ordered_json::array()))
            Mark({wanted[0].get<int>(), wanted[1].get<int>()});
    }

    void Mark(QPoint cell)
    {
        const int before = Level().CorrectCellCount();
        Game.Tap(Player.CellName(cell));
        if (Level().CorrectCellCount() == before)
            Game.Tap(Player.CellName(cell));
    }
};

TEST_P(Tutorial, ItsThreeLessonsLeadToTheMenu)
{
    for (const auto* lesson : {"tu0001", "tu0002", "tu0003"}) {
        Player.WaitForLevel();
        ASSERT_EQ(Player.LevelId(), lesson);
        EXPECT_FALSE(Game.Shows("hints/reveal_cell") || Game.Shows("generic/skip"));
        for (const auto& step : Steps())
            Follow(step);
        TapWhenSettled(Game.Get<data::ICommonSaveData>().TutorialsFinished() ? "win/main_menu" : "common/continue");
    }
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
