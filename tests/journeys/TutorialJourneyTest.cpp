/*
 * Plays the tutorial lessons through the whole game, checking the pointing hands, the limits on
 * what a player may do, and the ways of leaving a lesson early. The tests read a lesson's script
 * with Steps and carry out its entries with Follow, which has to go in the script's order. Most
 * tests run with mistakes limited and not limited. The last one replays the tutorial over a begun
 * level and compares that level's saved state after each way of ending.
 */
#include "journeys/LessonJourney.h"

#include "contracts/IMainMediator.h"
#include "data/saves/ICommonSaveData.h"
#include "data/saves/IProgressSaveData.h"
#include "platform/InputSwitch.h"
#include "shell/flow/LevelJump.h"

#include <map>

namespace journeys {
namespace {

class Tutorial : public LessonJourney, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        // The save and the preference are both written before the start, so the game opens
        // straight in the first lesson with the rules of this run. The test parameter becomes 0 or
        // 1 in the preference.
        support::SeedReturningPlayer(Game, {{"Map Progress", {{"Tutorial", 0}}}});
        platform::PreferenceStore(Game.Device.DataFolder() / "prefs.db")
            .SetInt(data::Preferences::LimitMistakesKey, GetParam());
        Game.Start();
        support::WaitForLevel(Game);
    }
};

TEST_P(Tutorial, ItsThreeLessonsLeadToTheMenu)
{
    PlayLessons();
    support::WaitForMenu(Game);
    // A lesson switches the input off at times, so its end must have switched it on again.
    EXPECT_TRUE(Game.Get<platform::InputSwitch>().IsOn());
}

TEST_P(Tutorial, HandsThatPointAtTwoCellsAtOnceLieApartAndStayPut)
{
    // Each shown hand, by its finger, with its place on the screen and the side it points from.
    struct Hand {
        QRectF Place;
        bool Mirrored = false;
        bool FromAbove = false;
    };
    const auto shownHands = [this] {
        // A hand's item lies in its cell's spot, which lies among the spots of every cell.
        const auto* spots = Game.WaitFor("tutorialHand").parentItem()->parentItem()->parentItem();
        // The finger's item is the key, so a hand can be recognised again after its neighbour is
        // gone.
        std::map<const QQuickItem*, Hand> hands;
        for (const auto* spot : spots->childItems()) {
            for (const auto* finger : spot->childItems()) {
                for (auto* hand : finger->childItems()) {
                    if (hand->objectName() == "tutorialHand" && finger->property("shown").toBool())
                        hands[finger] = {hand->mapRectToScene(hand->boundingRect()),
                                         finger->property("mirrored").toBool(), finger->property("fromAbove").toBool()};
                }
            }
        }
        return hands;
    };

    int pairs = 0;
    for (int lesson = 0; lesson < 3; ++lesson) {
        support::WaitForLevel(Game);
        for (const auto& step : Steps()) {
            const auto cells = step.value("CellsToGuess", nlohmann::ordered_json::array());
            // Only steps that point at several cells at once are examined here. The others are
            // simply followed.
            if (step.value("ShowFingersCoords", nlohmann::ordered_json::array()).size() > 1) {
                SCOPED_TRACE(step.at("MessageKey").dump());
                Game.WaitFor(QString::fromStdString(step.at("MessageKey")));
                // Gives the hands time to reach their places before they are measured.
                Game.Step(1);
                const auto hands = shownHands();
                ASSERT_EQ(hands.size(), 2);
                EXPECT_FALSE(hands.begin()->second.Place.intersects(std::next(hands.begin())->second.Place));
                ++pairs;

                // The hand that is left keeps its side when its neighbour's cell is done.
                Mark({cells[0][0].get<int>(), cells[0][1].get<int>()});
                Game.Step(1);
                const auto left = shownHands();
                ASSERT_EQ(left.size(), 1);
                // Throws if the remaining finger was not among the first two, so the test also
                // shows that the same item stays.
                const auto& before = hands.at(left.begin()->first);
                EXPECT_EQ(left.begin()->second.Mirrored, before.Mirrored);
                EXPECT_EQ(left.begin()->second.FromAbove, before.FromAbove);
                // This branch does not call Follow, so it has to mark the rest of the step's cells
                // itself before the next step can come.
                for (std::size_t cell = 1; cell < cells.size(); ++cell)
                    Mark({cells[cell][0].get<int>(), cells[cell][1].get<int>()});
                continue;
            }
            Follow(step);
        }
        // The last lesson ends with a way to the menu, the ones before it with a way to the next
        // lesson.
        TapWhenSettled(Game.Get<data::ICommonSaveData>().TutorialsFinished() ? "win/main_menu" : "common/continue");
    }
    // Makes sure that the checks above really ran: a script without such steps would otherwise
    // pass unnoticed.
    EXPECT_EQ(pairs, 2);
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
    // The step that is now shown does not ask for this cell, so the tap must leave no mark.
    support::TapCell(Game, support::CellAt(Game, {2, 2}));
    EXPECT_EQ(Marks(), 0);

    Game.Back();
    Game.WaitFor("pause/resume");
    EXPECT_FALSE(Game.Shows("pause/main_menu"));
    Game.Tap("pause/restart");
    // Follows the script from its first step again, which works only if the restart took the
    // lesson back to its beginning.
    for (const auto& step : steps)
        Follow(step);
    Game.WaitFor("common/continue");
    EXPECT_TRUE(Game.Shows("Lesson 1 learned"));
}

TEST_P(Tutorial, ALessonLeftHalfwayDoesNotReachIntoTheNextLevel)
{
    const auto steps = Steps();
    Follow(steps[0]);
    // The test needs a moment at which the lesson holds the input off, since that is what could
    // reach into the next level.
    ASSERT_FALSE(Game.Get<platform::InputSwitch>().IsOn());

    // Goes through the mediator, as taps are switched off at this point.
    Game.Get<contracts::IMainMediator>().GoToMainMenu();
    support::PlayFromMenu(Game);
    // Leaves time for anything the abandoned lesson still had waiting to show itself.
    Game.Step(3);

    support::SolveLevel(Game);
    // One event stands for the step followed before leaving. A second would mean that the old
    // lesson went on during the next level.
    EXPECT_EQ(Game.Events("tutorial_complete_step").size(), 1);
}

// A type of its own, so that it can be instantiated with the value false alone, where mistakes are
// not limited.
class FreeMarkingTutorial : public Tutorial {};

TEST_P(FreeMarkingTutorial, APlayerWhoStopsAtTheCrossIsToldToTapAgain)
{
    const auto steps = Steps();
    for (int step = 0; step < 3; ++step)
        Follow(steps[step]);
    Game.WaitFor("tutorials/basics/check");
    support::TapCell(Game, support::CellAt(Game, {1, 0}));

    // Together the two waits put the reminder between 1.5 and 2.5 seconds after the tap: not yet
    // there at the first check, there at the second.
    Game.Step(1.5);
    EXPECT_TRUE(Game.Shows("tutorials/basics/check"));
    Game.Step(1);
    EXPECT_TRUE(Game.Shows("tutorials/basics/step_3/special"));
}

using ReplayedTutorial = LessonJourney;

TEST_F(ReplayedTutorial, NoWayOfEndingItTouchesTheSavedCasualLevel)
{
    OpenLevel();
    // Leaves one mark in the casual level, which is looked for again at the very end.
    support::CheckCell(Game, support::TrueCell(Game, 0));
    // Reads the id and state of the saved casual level, or empty ones when there is none. The
    // later checks compare this pair with the one taken at the beginning.
    const auto saved = [this] {
        const auto snapshot = Game.Get<data::IProgressSaveData>()
                                  .GetProgressData(contracts::GameMode::Casual)
                                  .value_or(data::LevelProgressData{});
        return std::pair(snapshot.Id, snapshot.State);
    };
    const auto begun = saved();
    ASSERT_EQ(begun.first, "ea0001");

    // The script would not allow a wrong board.
    const auto takeOver = [this] {
        // Stops the script once the level is there, so that the board can be lost or solved
        // freely. It is needed again after each restart and replay, because these bring the script
        // back.
        support::WaitForLevel(Game);
        Level().StopTutorial();
        Game.Step(1);
    };
    const auto replay = [this] { Game.Get<shell::LevelJump>().To({contracts::Difficulty::Tutorial, 0}); };

    replay();
    support::WaitForLevel(Game);
    const auto steps = Steps();
    Follow(steps[0]);
    Follow(steps[1]);
    Game.WaitFor(QString::fromStdString(steps[2]["MessageKey"]));
    Game.Tap("game/pause");
    TapWhenSettled("pause/restart");
    takeOver();
    EXPECT_EQ(saved(), begun) << "restarted from the pause menu";

    support::LoseLevel(Game);
    EXPECT_EQ(saved(), begun) << "lost";
    TapWhenSettled("pause/restart");
    takeOver();
    EXPECT_EQ(saved(), begun) << "restarted after a loss";

    support::LoseLevel(Game);
    Game.WaitFor("lose/erase");
    Game.Back();
    support::WaitForMenu(Game);
    EXPECT_EQ(saved(), begun) << "left by the back key";

    replay();
    takeOver();
    support::SolveLevel(Game);
    TapWhenSettled("win/main_menu");
    support::WaitForMenu(Game);
    // Starts the game anew, so the level and its single mark must come from the save and not from
    // memory.
    Game.Restart();
    Game.Tap("main_menu/continue");
    support::WaitForLevel(Game);
    EXPECT_EQ(support::LevelInPlay(Game), "ea0001");
    EXPECT_EQ(Marks(), 1);
}

INSTANTIATE_TEST_SUITE_P(, Tutorial, testing::Bool(), RulesName);
INSTANTIATE_TEST_SUITE_P(, FreeMarkingTutorial, testing::Values(false), RulesName);

}
}
