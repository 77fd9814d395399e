/*
 * Plays whole runs of the block puzzle in stepped time and checks what the board, the score
 * display, the saved record, the sounds and the reported events show for them. A test resumes a
 * chosen board, hand and score, moves with Play or with Hover and Drop, and lets time pass where
 * an effect needs it. Each full 100 points are worth a key, so a starting score is picked for the
 * total it leads to. Remote values are set before the run begins, and Restart comes before a check
 * of what was really stored.
 */
#include "blockpuzzle/BlockGame.h"
#include "blockpuzzle/ui/Scoreboard.h"
#include "platform/InputSwitch.h"
#include "platform/LifeCycle.h"

#include <gtest/gtest.h>

namespace blockpuzzle {
namespace {

const std::vector<Coord> Dot{{0, 0}};
const std::vector<Coord> Domino{{0, 0}, {1, 0}};

/// Rows from the bottom, each lacking its first block.
Coords NearlyFullRows(int count)
{
    Coords cells;
    for (int row = 0; row < count; ++row)
        cells.merge(BoardState::GetRowCoordsAt(row));
    std::erase_if(cells, [](Coord cell) { return cell.X == 0; });
    return cells;
}

/// No two vacant cells touch, and no line is near completion.
Coords Chequers()
{
    Coords cells;
    for (int index = 1; index < BoardState::CellCount; index += 2)
        cells.insert(BoardState::CoordAt(index));
    return cells;
}

class BlockRun : public testing::Test, protected BlockGame {
protected:
    Coords Showing(bool BoardTile::*layer)
    {
        Coords cells;
        for (int index = 0; index < BoardState::CellCount; ++index) {
            if (game.Get<Board>().TileAt(BoardState::CoordAt(index)).*layer)
                cells.insert(BoardState::CoordAt(index));
        }
        return cells;
    }

    void LoseWith249Points()
    {
        // The Dot fills the gap at {0, 0} for 1 point, 248 + 1 = 249, and completes no line. The
        // Domino left in the hand needs two vacant cells side by side, which the chequers never
        // offer, so the run is lost.
        Resume(Chequers(), {{Dot, Domino}}, 248);
        player.Play({0, {0, 0}});
    }
};

TEST_F(BlockRun, ADragPreviewsTheLineAndTheDropClearsAndScoresIt)
{
    Resume(NearlyFullRows(2), {{Dot, Dot, Domino}}, 90);
    player.Hover({0, {0, 0}});
    EXPECT_EQ(Showing(&BoardTile::Shadowed), (Coords{{0, 0}}));
    EXPECT_EQ(Showing(&BoardTile::Highlighted), NearlyFullRows(1));
    player.Drop();
    player.WaitForInput();
    EXPECT_TRUE(game.Shows("+10"));
    EXPECT_TRUE(Piece(0).IsEmpty());

    // The first clear leaves row 1 where it was, so its gap is still at {0, 1}. A second clear
    // straight after the first shows x2.
    player.Play({1, {0, 1}});
    EXPECT_TRUE(game.Shows("x2"));
    EXPECT_TRUE(Showing(&BoardTile::Filled).empty());
    game.Step(0.6);
    EXPECT_TRUE(game.Shows("110"));
    EXPECT_TRUE(game.Shows("Next key: 200"));
    // 110 is 10 points past the key at 100 and the next comes at 200, so 10 / 100 = 0.1.
    EXPECT_NEAR(game.Get<Scoreboard>().KeyProgress(), 0.1, 1e-6);

    player.Play({2, {4, 4}});
    EXPECT_FALSE(Piece(0).IsEmpty() || Piece(1).IsEmpty() || Piece(2).IsEmpty());
}

TEST_F(BlockRun, TheScoreCountsByItsRiseAndTheKeyBarRunsOnThroughAKey)
{
    Resume({}, {{Dot}}, 100);
    const auto& scoreboard = game.Get<Scoreboard>();
    // A point takes 0.05 s, but no count takes longer than 0.5 s, not even one down to nothing.
    const struct {
        std::uint64_t To;
        double Seconds;
    } counts[] = {{104, 0.2}, {154, 0.5}, {190, 0.5}, {0, 0.5}, {190, 0.5}};
    // From 100 to 104 is 4 x 0.05 = 0.2 s; from 104 to 154 would take 2.5 s and is held to 0.5 s.
    // Each count is looked at 0.05 s before its end and 0.01 s after it. The last entry goes back
    // to 190, which leaves the bar at 0.9 for the next part.
    for (const auto [to, seconds] : counts) {
        const auto shown = to == 0 ? QString() : QString::number(to);
        Attempt().Score.Set(to);
        game.Step(seconds - 0.05);
        EXPECT_NE(scoreboard.ScoreText(), shown) << "too soon at " << to;
        game.Step(0.06);
        EXPECT_EQ(scoreboard.ScoreText(), shown);
    }

    EXPECT_NEAR(scoreboard.KeyProgress(), 0.9, 1e-6);
    Attempt().Score.Set(210);
    double fullest = 0;
    double emptiest = 1;
    // Thirty frames make 0.5 s, the whole count. From 190 to 210 the bar must fill towards 1,
    // start again near 0 and stop at 0.1; one that slid straight back from 0.9 to 0.1 would miss
    // both extremes.
    for (int frame = 0; frame < 30; ++frame) {
        game.Step(1 / 60.0);
        fullest = std::max(fullest, scoreboard.KeyProgress());
        emptiest = std::min(emptiest, scoreboard.KeyProgress());
    }
    EXPECT_GT(fullest, 0.95);
    EXPECT_LT(emptiest, 0.05);
    EXPECT_NEAR(scoreboard.KeyProgress(), 0.1, 1e-6);
    Attempt().Score.Set(300);
    EXPECT_EQ(scoreboard.KeyProgress(), 0) << "a key's worth empties the bar at once";
}

TEST_F(BlockRun, APieceThatCannotLandGoesBack)
{
    Resume({{4, 4}}, {{Domino}});
    // At {3, 4} the second block meets the filled {4, 4}, and at {8, 0} it would lie in column 9,
    // off the board. Both drags end with a return sound; the one to {12, 0} never starts.
    for (const Coord corner : {Coord{3, 4}, Coord{8, 0}, Coord{12, 0}})
        player.Play({0, corner});
    // The piece is in the hand when the focus goes, so it must return without a drop. That is the
    // third sound.
    player.Hover({0, {4, 4}});
    game.Get<platform::LifeCycle>().FocusChanged.Raise(false);
    game.Step(0.2);

    EXPECT_EQ(Filled(), (Coords{{4, 4}}));
    EXPECT_FALSE(Piece(0).IsEmpty() || Piece(0).IsInHand());
    EXPECT_EQ(std::ranges::count(game.Audio.Heard, "block_return"), 3) << "off the window, it is never picked up";
}

TEST_F(BlockRun, RemoteValuesBringSquareModeWithItsOwnPackAndSilentClears)
{
    game.SetRemote("block_puzzle_config", {{"square_mode_android", true}, {"new_interface", true}});
    // With a single shape in the pack, the deal after the Dot is certain. Its block at {7, 7} is
    // expected at {0, 0}, as a shape is moved to its own origin.
    game.SetRemote("block_puzzle_shape_pattern_pack_square_mode", R"({"shapes": [{"coords": [{"x": 7, "y": 7}]}]})");
    auto square = BoardState::GetSquareCoordsAt({0, 0});
    square.erase({1, 1});
    Resume(square, {{Dot}});
    player.Play({0, {1, 1}});

    EXPECT_TRUE(Filled().empty());
    EXPECT_EQ(Attempt().Score.Value(), 10u);
    EXPECT_EQ(std::ranges::count(game.Audio.Heard, "block_line"), 0);
    for (int slot = 0; slot < Roster::ShapeCount; ++slot)
        EXPECT_EQ(Piece(slot).GetCoords(), (Coords{{0, 0}}));
}

TEST_F(BlockRun, TheBackKeyInMidTurnLeavesAfterTheTurnAndTheRunSurvivesARestart)
{
    Resume({}, {{Dot, Domino}});
    player.Hover({1, {2, 3}});
    player.Drop();
    // Pressed before the turn is over, so leaving is put off: the game is still active right
    // afterwards, and the menu comes later.
    game.Back();
    EXPECT_TRUE(game.Get<contracts::IMainMediator>().IsInActiveGameplayBlockPuzzle());
    support::WaitForMenu(game);
    EXPECT_FALSE(Handler().GameActive());

    game.Restart();
    support::WaitForMenu(game);
    Enter();
    EXPECT_EQ(Filled(), (Coords{{2, 3}, {3, 3}}));
    EXPECT_TRUE(!Piece(0).IsEmpty() && Piece(1).IsEmpty() && Piece(2).IsEmpty());
    EXPECT_TRUE(game.Shows("2"));
}

TEST_F(BlockRun, AnErrorInATurnGivesInputBack)
{
    game.ExceptionsExpected = true;
    Resume({}, {{Dot, Dot}});
    const auto failure = Attempt().StoreRequested.Subscribe([] { throw std::runtime_error("Out of luck"); });
    player.Play({0, {0, 0}});
    EXPECT_TRUE(game.Log.Contains("Out of luck"));
    // If the broken turn still held the input, this press would be put off as in mid-turn and the
    // game would stay active.
    game.Back();
    EXPECT_FALSE(Handler().GameActive());
}

TEST_F(BlockRun, TheClockStandsInThePauseAndTheSettings)
{
    Resume({}, {{Dot}});
    game.Tap("blocks/pause");
    game.Step(20);
    game.Back();
    game.Step(3);
    ASSERT_TRUE(Handler().GameActive());
    game.Tap("blocks/pause");
    game.Tap("blocks/settings");
    game.Step(20);
    game.Back();
    game.Step(4);
    // 3 + 4 = 7 s of play, with some room for the taps. Counting either wait of 20 s would go far
    // beyond 9.
    EXPECT_NEAR(Attempt().Time(), 8, 1);
}

TEST_F(BlockRun, TheLastMovePaysOutAndTheResultTakesOnePress)
{
    LoseWith249Points();
    EXPECT_TRUE(game.Shows("blocks/result/best_title"));
    EXPECT_EQ(Record().Keys(), 2u);
    EXPECT_EQ(Record().BestScore(), 249u);
    EXPECT_EQ(Record().AttemptsFinishedTotal(), 1u);
    EXPECT_FALSE(Handler().IsExistsSavedGame());

    const auto button = game.CentreOf(game.WaitFor("blocks/result/more_keys"));
    game.TapAt(button);
    int stops = 0;
    // Subscribed after the first press, so it counts only what follows, the second press included.
    const auto counting = BlockPuzzleGameHandler::OnStopGame.Subscribe([&] { ++stops; });
    game.Step(0.2);
    game.TapAt(button);
    game.WaitUntilGone("blocks/result/more_keys");
    EXPECT_EQ(stops, 0);
    EXPECT_TRUE(Filled().empty());
    EXPECT_TRUE(player.FindMove());
}

TEST_F(BlockRun, ARunReportsItsStartAndItsEndOnce)
{
    Resume(Chequers(), {{Dot, Domino}}, 248);
    game.Step(10);
    player.Play({0, {0, 0}});

    const auto starts = game.Events("game_start_level");
    const auto ends = game.Events("game_complete_level");
    ASSERT_EQ(starts.size(), 1u);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(starts[0]["keys"], "0");
    EXPECT_EQ(starts[0]["zerur_doku_current"], ends[0]["zerur_doku_current"]);
    EXPECT_EQ(ends[0]["keys_gained"], 2);
    EXPECT_NEAR(ends[0]["time"].get<int>(), 12, 1);
}

TEST_F(BlockRun, TheBackKeyTakesTheResultAway)
{
    LoseWith249Points();
    game.Back();
    support::WaitForMenu(game);
    Enter();
    EXPECT_FALSE(game.Shows("blocks/result/more_keys"));
}

TEST_F(BlockRun, TheExtraRewardIsRoundedUpAndJoinsTheRunsKeys)
{
    // 249 points give 2 keys, and 2 x 1.1 = 2.2 is rounded up to 3. With the run's own 2 that
    // makes 5.
    game.SetRemote("level_up_reward_block_puzzle_android",
                   R"({"enabled": true, "start_level": 0, "rewards": [{"weight": 1, "key_multiplier": 1.1}]})");
    LoseWith249Points();
    game.Tap("level_up/collect");
    game.Tap("advert/back_to_game");
    game.WaitFor("blocks/result/more_keys");
    EXPECT_EQ(Record().Keys(), 5u);
    EXPECT_TRUE(game.Shows("5"));
}

TEST_F(BlockRun, AStoredRunWithoutAMoveEndsInsteadOfHanging)
{
    Resume(Chequers(), {{Domino}}, 120);
    game.WaitFor("blocks/result/more_keys");
    EXPECT_EQ(Record().Keys(), 1u);
}

TEST_F(BlockRun, DeletingDataStopsTheRunAndWritesNothingBack)
{
    Resume({}, {{Dot, Dot}});
    Record().GrantKeys(3);
    player.Hover({0, {0, 0}});
    player.Drop();
    // Called while the turn of the drop is still running. The second that follows lets that turn
    // finish, and it must neither keep the input locked nor save the run again.
    Handler().ClearSaveData();
    game.Step(1);
    EXPECT_FALSE(Handler().GameActive());
    EXPECT_TRUE(game.Get<platform::InputSwitch>().IsOn());

    game.Restart();
    EXPECT_FALSE(Handler().IsExistsSavedGame() || Record().IsTutorialFinished());
    EXPECT_EQ(Record().Keys(), 0u);
}

}
}
