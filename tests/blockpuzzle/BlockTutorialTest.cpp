/*
 * Plays the tutorial to its end, leaves it half-way and leaves it from the last dialog, and
 * expects the same outcome each time: one end signal and a fresh run with an empty board and three
 * pieces. The fixture counts the signal from its construction on, so a second end would show.
 */
#include "blockpuzzle/BlockGame.h"
#include "blockpuzzle/tutorial/Tutorial.h"

#include <gtest/gtest.h>

namespace blockpuzzle {
namespace {

class BlockTutorial : public testing::Test, protected BlockGame {
protected:
    void Begin()
    {
        support::StartAtMenu(game);
        Enter();
    }

    void LeaveAndReturn()
    {
        game.Back();
        support::WaitForMenu(game);
        Enter();
    }

    void ExpectAFreshRun()
    {
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(game.Get<Board>().State(), BoardState());
        EXPECT_FALSE(Piece(0).IsEmpty() || Piece(1).IsEmpty() || Piece(2).IsEmpty());
        EXPECT_EQ(Attempt().Score.Value(), 0u);
        EXPECT_TRUE(game.Shows("blocks/pause"));
    }

    int ended = 0;
    // Declared after the counter it changes, so the counter is set before a signal can come and
    // outlives the subscription.
    platform::Connection counting = Tutorial::Ended.Subscribe([this] { ++ended; });
};

TEST_F(BlockTutorial, ThreeMovesLeadToAFreshRunAndNoneIsStored)
{
    Begin();
    EXPECT_FALSE(game.Shows("blocks/pause"));
    player.Play({1, {0, 0}});
    ASSERT_FALSE(Piece(1).IsEmpty()) << "only the marked cells take the piece";
    const auto storing = Attempt().StoreRequested.Subscribe([] { ADD_FAILURE() << "a tutorial board is stored"; });
    player.PlayTutorialSteps();
    EXPECT_TRUE(Record().IsTutorialFinished());
    EXPECT_EQ(ended, 0);
    // Joined in the order they were reported, so a missing, repeated or misplaced step changes the
    // 123.
    std::string steps;
    for (const auto& event : game.Events("tutorial_complete_step"))
        steps += event["step_name"].get<std::string>();
    EXPECT_EQ(steps, "123");
    EXPECT_TRUE(game.Events("game_start_level").empty());

    game.Tap("common/play");
    game.Step(1);
    ExpectAFreshRun();
    EXPECT_EQ(game.Events("game_start_level").size(), 1u);
}

TEST_F(BlockTutorial, LeavingHalfWayStartsItAfresh)
{
    Begin();
    player.Hover(*player.FindMove());
    player.Drop();
    game.Step(0.3);
    LeaveAndReturn();
    EXPECT_TRUE(game.Shows("blocks/tutorial/column"));

    // Drops what the first visit logged, so the count below is of the second visit alone.
    game.Log.Messages.clear();
    player.PassTutorial();
    ExpectAFreshRun();
    EXPECT_EQ(std::ranges::count(game.Log.Texts(platform::LogType::Info), "Tutorial Step: 2"), 1);
}

TEST_F(BlockTutorial, LeavingFromItsLastDialogStillEndsIt)
{
    game.SetRemote("block_puzzle_config", {{"square_mode_android", true}});
    Begin();
    player.PlayTutorialSteps();
    LeaveAndReturn();
    ExpectAFreshRun();
    EXPECT_FALSE(game.Shows("blocks/tutorial/complete_title"));
}

}
}
