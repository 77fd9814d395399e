/*
 * Checks that the block puzzle's run and the player's record survive a restart of the program. The
 * tests write through one store and read through a second one opened on the same file, so a value
 * held in memory alone would not pass. Time is virtual and moves just when a test steps it.
 */
#include "blockpuzzle/persistence/BlockPuzzleAttempt.h"
#include "blockpuzzle/persistence/BlockPuzzleUserData.h"
#include "platform/Gzip.h"
#include "platform/LifeCycle.h"
#include "support/LogRecorder.h"
#include "support/TestDevice.h"
#include "support/VirtualTime.h"

#include <gtest/gtest.h>

namespace blockpuzzle {
namespace {

using namespace platform;

// Packs cells as the saved board holds them: gzip first, then base64, so that the bytes fit into a
// JSON string.
std::string Packed(const std::string& cells)
{
    return QByteArray::fromStdString(gzip::Compress(cells)).toBase64().toStdString();
}

class BlockRecords : public testing::Test {
protected:
    /// What a program killed now would find.
    json::Value OnDisk(const std::string& key) { return json::Parse(PreferenceStore(file).GetString(key)); }

    support::TestDevice device;
    // Taken from the device and used by the store, so these three members must keep their order.
    const std::filesystem::path file = device.DataFolder() / "prefs.db";
    PreferenceStore store{file};
    support::VirtualTime time;
    LifeCycle lifeCycle;
};

TEST_F(BlockRecords, TheRunReachesTheDiskInItsFormatAndComesBack)
{
    BoardState board;
    board.OccupyCoords({{2, 1}});
    const RosterState roster{{std::nullopt, std::vector<Coord>{{0, 0}, {0, 1}}, std::nullopt}};
    BlockPuzzleAttempt attempt(store, time, lifeCycle);
    attempt.SetBoardState(board);
    attempt.SetRosterState(roster);
    attempt.Score.Set(42);
    attempt.Store();

    // One byte for each cell of the 9 by 9 board, row by row: the cell at x 2, y 1 is at 1 * 9 + 2
    // = 11.
    std::string cells(81, 0);
    cells[11] = 1;
    EXPECT_EQ(OnDisk("block_puzzle_attempt").dump(),
              R"({"time":0.0,"board":{"width":9,"height":9,"state":")" + Packed(cells) +
                  R"("},"roster":{"shapes":[null,[{"x":0,"y":0},{"x":0,"y":1}],null]},"score":{"value":42}})");
    const BlockPuzzleAttempt again(store, time, lifeCycle);
    EXPECT_EQ(again.GetBoardState(), board);
    EXPECT_EQ(again.GetRosterState(), roster);
    EXPECT_EQ(again.Score.Value(), 42u);

    // Reset reaches the disk without a call to Store.
    attempt.Reset();
    EXPECT_EQ(OnDisk("block_puzzle_attempt").dump(), R"({"time":0.0,"board":null,"roster":null,"score":{"value":0}})");
}

TEST_F(BlockRecords, ADamagedRunIsLoggedAndGivesWayToANewOne)
{
    // Each text carries a score of 7, so a damaged run that was loaded in part would show in the
    // score.
    const auto run = [](const std::string& state, int width = 9, const std::string& piece = "null") {
        return fmt::format(R"({{"score": {{"value": 7}}, "board": {{"width": {}, "height": 9, "state": "{}"}},
                               "roster": {{"shapes": [{}]}}}})",
                           width, state, piece);
    };
    const auto empty = Packed(std::string(81, 0));
    store.SetString("block_puzzle_attempt", run(empty));
    // Proves that the undamaged text loads, so that each failure below comes from its damage
    // alone.
    ASSERT_TRUE(BlockPuzzleAttempt(store, time, lifeCycle).IsExistsSavedGame());

    // The damage in turn: JSON cut short, a state that Packed did not make, one cell too few,
    // 1048576 cells, a width of 8 for 81 cells, a piece without blocks, and a piece 91 cells wide.
    for (const auto& text : {std::string("{\"time\": "), run("AAAA"), run(Packed(std::string(80, 0))),
                             run(Packed(std::string(1 << 20, 0))), run(empty, 8), run(empty, 9, "[]"),
                             run(empty, 9, R"([{"x": 0, "y": 0}, {"x": 90, "y": 0}])")}) {
        const support::LogRecorder log;
        store.SetString("block_puzzle_attempt", text);
        const BlockPuzzleAttempt attempt(store, time, lifeCycle);
        EXPECT_FALSE(attempt.IsExistsSavedGame()) << text;
        EXPECT_EQ(attempt.Score.Value(), 0u);
        // One error for each damaged run: neither silence nor a series of messages.
        EXPECT_EQ(log.Texts(LogType::Error).size(), 1u);
    }
}

TEST_F(BlockRecords, TimeCountsOnlyWhileTrackedAndOnScreen)
{
    BlockPuzzleAttempt attempt(store, time, lifeCycle);
    time.Step(5);
    attempt.StartTimeTracking();
    time.Step(10);
    lifeCycle.PauseChanged.Raise(true);
    time.Step(5);
    lifeCycle.PauseChanged.Raise(false);
    time.Step(2.2);
    attempt.StopTimeTracking();
    time.Step(5);
    // The 10 seconds before the pause and the 2.2 after it make 12.2, which is rounded up to 13.
    // The 5 before tracking, the 5 in the pause and the 5 after the stop do not count.
    EXPECT_EQ(attempt.Time(), 13);
}

TEST_F(BlockRecords, ThePlayersRecordIsOnDiskAfterEveryChange)
{
    BlockPuzzleUserData player(store);
    player.GrantKeys(5);
    player.IncrementFinishedAttempts();
    EXPECT_TRUE(player.TryUpdateBestScore(250));
    // An equal score is no new best.
    EXPECT_FALSE(player.TryUpdateBestScore(250));
    // Asking for 6 keys out of 5 takes none and leaves the current count of attempts at 1. Using 3
    // succeeds, leaves 2 keys and sets that count back to 0, while the total stays 1.
    EXPECT_FALSE(player.TryUseKeys(6));
    EXPECT_EQ(player.AttemptsFinishedCurrent(), 1u);
    EXPECT_TRUE(player.TryUseKeys(3));

    EXPECT_EQ(OnDisk("block_puzzle_save_data").dump(), R"({"tutorial_finished":false,"keys":2,"best_score":250,)"
                                                       R"("attempts_finished_total":1,"attempts_finished_current":0})");
    EXPECT_EQ(BlockPuzzleUserData(store).Keys(), 2u);
}

}
}
