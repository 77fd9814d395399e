/*
 * Takes one level through each of its ends: won, lost, revived, skipped, restarted, paused and
 * left, or resumed after the program restarts. Every test runs twice, with mistakes limited and
 * with free marking, and SetUp has the first easy level open before the body begins. Where the two
 * rules differ, the expected value is taken from GetParam. Adverts are played by the scripted
 * manager of the base class, where a video stays open until the test pays it.
 */
#include "journeys/LevelJourney.h"

#include "contracts/IMainMediator.h"
#include "data/saves/ILevelsSaveData.h"
#include "data/saves/IProgressSaveData.h"
#include "platform/InputSwitch.h"

namespace journeys {
namespace {

using contracts::AdPlacementName;

class PlayingALevel : public UnderBothRules {
protected:
    void SetUp() override { OpenLevel(GetParam()); }

    // The screen after a loss depends on the rule, and so does the button that starts the reviving
    // video.
    QString ReviveButton() const { return GetParam() ? "second_chance/continue" : "lose/erase"; }
    bool IsPassed(const std::string& id) { return Game.Get<data::ILevelsSaveData>().IsLevelPassed(id); }
    bool FadeIsUp() { return Game.Get<contracts::IMainMediator>().IsShowedFadeScreen(); }
};

TEST_P(PlayingALevel, WinningLeadsToTheNextLevel)
{
    EXPECT_TRUE(Game.Shows("Easy 1"));
    support::SolveLevel(Game);
    // The board is solved but the win screen is not up yet, so this press must have no effect.
    Game.Back();
    Game.Step(0.5);
    EXPECT_FALSE(Game.Shows("pause/title")) << "no pause during the win wave";

    Game.WaitFor("win/next_level");
    EXPECT_TRUE(Game.Shows("Level 1 completed"));
    TapWhenSettled("win/next_level");
    support::WaitForLevel(Game);

    EXPECT_EQ(support::LevelInPlay(Game), "ea0002");
    EXPECT_TRUE(Game.Shows("Easy 2"));
    EXPECT_EQ(Marks(), 0);
}

TEST_P(PlayingALevel, LosingOffersARestartOnACleanBoard)
{
    support::LoseLevel(Game);
    TapWhenSettled("pause/restart");
    support::WaitForLevel(Game);

    EXPECT_EQ(support::LevelInPlay(Game), "ea0001");
    EXPECT_EQ(Marks(), 0);
    EXPECT_EQ(Level().Lives(), 3);
    EXPECT_FALSE(FadeIsUp());
    // An interstitial calls back at once in these tests, so the restart was not held up and only
    // its placement is left to check.
    EXPECT_EQ(Ads.Interstitials.back(), AdPlacementName::LooseScreenRestart);
}

TEST_P(PlayingALevel, AVideoRevivesALostLevel)
{
    support::LoseLevel(Game);
    TapWhenSettled(ReviveButton());
    Ads.Pay();
    Game.WaitUntilGone(ReviveButton());
    Game.Step(0.2);
    support::WaitForLevel(Game);

    EXPECT_EQ(Level().IncorrectCellCount(), 0);
    // A revived player has two of three mistakes used, so one more is allowed. Under free marking
    // the counter must not appear, and comparing with GetParam covers both.
    EXPECT_EQ(Game.Shows("Mistakes: 2/3"), GetParam());
    // Reviving removes the wrong marks but must not look like a use of the mistake review.
    EXPECT_FALSE(Game.Shows("hints/review/found"));
    support::SolveLevel(Game);
    EXPECT_TRUE(IsPassed("ea0001"));
}

TEST_P(PlayingALevel, BackLeavesALostLevelAndALateRewardIsDropped)
{
    support::LoseLevel(Game);
    TapWhenSettled(ReviveButton());
    Game.Back();
    support::WaitForMenu(Game);
    // The request is still held by the scripted adverts, so the reward arrives after the level has
    // been left. The three seconds give a wrongly revived board time to show itself.
    Ads.Pay();
    Game.Step(3);

    EXPECT_FALSE(Game.Shows(ReviveButton()));
    EXPECT_FALSE(FadeIsUp());
    EXPECT_TRUE(Game.Get<platform::InputSwitch>().IsOn());
    // A lost level leaves nothing to continue from the menu.
    EXPECT_FALSE(Game.Get<data::IProgressSaveData>().HasAnyProgressData());
}

TEST_P(PlayingALevel, ALostLevelCanBeSkippedForAVideo)
{
    support::LoseLevel(Game);
    Game.WaitFor(ReviveButton());
    TapWhenSettled("generic/skip");
    Ads.Pay();
    Game.WaitFor("win/next_level");

    EXPECT_TRUE(IsPassed("ea0001"));
    EXPECT_FALSE(Game.Shows(ReviveButton()));

    Game.Back();
    support::WaitForMenu(Game);
    // The win screen may still be fading out when the menu is ready.
    Game.WaitUntilGone("win/next_level");
}

TEST_P(PlayingALevel, AHeldBoosterSkipsFromTheClueList)
{
    // With a skip in stock, one is used and no video is asked for.
    Hints().SetHintsSkip(2);
    Game.Tap("generic/skip");
    Game.WaitFor("win/next_level");

    EXPECT_EQ(Hints().HintsSkip(), 1);
    EXPECT_FALSE(Ads.Video);
}

TEST_P(PlayingALevel, TheRevealHintOpensOneCell)
{
    const int held = Hints().HintsRevealCell();
    Game.Tap("hints/reveal_cell");
    Game.WaitFor("hints/reveal_cell/info");
    // The tap goes to a cell outside the solution. The hint still adds a correct mark and costs no
    // life, even when mistakes are limited.
    support::TapCell(Game, support::WrongCell(Game, 0));
    Game.WaitUntilGone("hints/reveal_cell/info");

    EXPECT_EQ(Hints().HintsRevealCell(), held - 1);
    EXPECT_EQ(Level().CorrectCellCount(), 1);
    EXPECT_EQ(Level().Lives(), 3);
    // Clearing mistakes is offered only under free marking.
    EXPECT_EQ(Game.Shows("hints/clear_mistakes"), !GetParam());
}

TEST_P(PlayingALevel, RestartingTheProgramBringsBackMarksLivesAndTicks)
{
    support::CheckCell(Game, support::WrongCell(Game, 4));
    support::CheckCell(Game, support::TrueCell(Game, 0));
    Game.Tap("levels/ea0001_CLUE_2");
    const auto before = Level().GetProgress();
    // The clues are looked up again on each call, because the restart builds new items and old
    // pointers would dangle.
    const auto ticks = [&] {
        std::vector<bool> ticked;
        for (int line = 1; line <= 4; ++line)
            ticked.push_back(Game.Find(QString("levels/ea0001_CLUE_%1").arg(line))->property("checked").toBool());
        return ticked;
    };
    const auto ticked = ticks();
    // Index 1 is clue 2, the one ticked by hand. At least one clue must be unticked as well, or a
    // restart that ticked everything would pass.
    ASSERT_TRUE(ticked[1]);
    ASSERT_TRUE(std::ranges::count(ticked, false) > 0);

    Game.Restart();
    support::WaitForMenu(Game);
    Game.Tap("main_menu/continue");
    support::WaitForLevel(Game);

    EXPECT_EQ(Level().GetProgress().State, before.State);
    EXPECT_EQ(Game.Shows("Mistakes: 1/3"), GetParam());
    EXPECT_EQ(ticks(), ticked);
}

TEST_P(PlayingALevel, ThePauseMenuResumesRestartsAndLeaves)
{
    support::CheckCell(Game, support::TrueCell(Game, 0));
    Game.Tap("levels/ea0001_CLUE_2");
    Game.Back();
    Game.Tap("pause/resume");
    support::WaitForLevel(Game);
    EXPECT_EQ(Marks(), 1);

    Game.Tap("game/pause");
    Game.Tap("pause/restart");
    Game.Step(0.5);
    support::WaitForLevel(Game);
    // Unlike resuming, a restart clears the marks and also the tick set by hand.
    EXPECT_EQ(Marks(), 0);
    EXPECT_FALSE(Game.Find("levels/ea0001_CLUE_2")->property("checked").toBool());

    // The board was just emptied, so a new mark gives the game something to keep when the level is
    // left.
    support::CheckCell(Game, support::TrueCell(Game, 0));
    Game.Tap("game/pause");
    Game.Tap("pause/main_menu");
    support::WaitForMenu(Game);
    EXPECT_TRUE(Game.Get<data::IProgressSaveData>().HasAnyProgressData());
}

// The prefix is empty and RulesName supplies the ending, so a test's name ends in FreeMarking or
// LimitedMistakes.
INSTANTIATE_TEST_SUITE_P(, PlayingALevel, testing::Bool(), RulesName);

}
}
