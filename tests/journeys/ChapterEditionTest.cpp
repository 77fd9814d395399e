/*
 * Feeds the chapter edition's settings into the game as remote values and plays it from the menu
 * as a player would. The fixture's constructor sets them before a test starts the game, so the
 * first menu is already built from them. Both tests win chapter one through PlayFirstChapter. The
 * second then earns its way into chapter two with mini-game runs, each closed by FinishTheRun,
 * which expects a board already in play and ends back at the menu.
 */
#include "blockpuzzle/persistence/BlockPuzzleAttempt.h"
#include "blockpuzzle/persistence/BlockPuzzleUserData.h"
#include "data/saves/ICommonSaveData.h"
#include "journeys/LevelJourney.h"
#include "platform/Assets.h"
#include "support/BlockPlayer.h"
#include "support/BoardPlayer.h"

namespace journeys {
namespace {

class ChapterEdition : public LevelJourney {
protected:
    ChapterEdition()
    {
        const auto edition = nlohmann::ordered_json::parse(platform::assets::ReadText("config/chapters.json"));
        for (const auto& [key, value] : edition.items())
            Game.SetRemote(key, value);
        // The base class turns off only level_up_reward_android. The mini-game reads a key of its
        // own.
        Game.SetRemote("level_up_reward_block_puzzle_android", {{"enabled", false}});
    }

    void PlayFirstChapter()
    {
        Game.Tap("The Balloon Post, Chapter 1");
        for (const auto* level : {"bp1101", "bp1102", "bp1103"}) {
            support::WaitForBoard(Game);
            // A failed ASSERT leaves only this helper, and the calling test goes on.
            ASSERT_EQ(Level().GetLevelId(), level);
            support::SolveLevel(Game);
            // The std::string makes this compare text, not pointers. After the chapter's last
            // puzzle the way leads to the menu.
            TapWhenSettled(level == std::string("bp1103") ? "win/main_menu" : "win/next_level");
        }
    }

    void FinishTheRun()
    {
        blocks.PlayUntilStuck();
        Game.WaitFor("blocks/result/last_board");
        Game.Step(3);
        Game.Back();
        support::WaitForMenu(Game);
        Game.Step(3.5);
    }

    support::BlockPlayer blocks{Game};
};

TEST_F(ChapterEdition, TheStoryCardAsksForTheChapterPuzzlesThatOpenIt)
{
    support::StartAtMenu(Game);
    EXPECT_TRUE(Game.Shows("Solve 3 chapter puzzles to open your first mystery."));
    PlayFirstChapter();
    support::WaitForMenu(Game);
    EXPECT_TRUE(Game.Shows("eventCardPlay"));
}

TEST_F(ChapterEdition, KeysFromTheMiniGameOpenTheSecondChapter)
{
    support::StartAtMenu(Game);
    EXPECT_FALSE(Game.Shows("main_menu/play") || Game.Shows("rovov_iridu_puzzle/play_block_puzzle"));
    PlayFirstChapter();

    Game.Tap("rovov_iridu_puzzle/play_block_puzzle");
    blocks.PassTutorial();
    blocks.Play(blocks.FindMove().value());
    const auto score = Game.Get<blockpuzzle::BlockPuzzleAttempt>().Score.Value();
    Game.Restart();
    Game.Tap("main_menu/continue");
    blocks.WaitForInput();
    EXPECT_EQ(Game.Get<blockpuzzle::BlockPuzzleAttempt>().Score.Value(), score);
    FinishTheRun();

    const auto& record = Game.Get<data::ICommonSaveData>().GetBlockPuzzleSaveData();
    // One run is already finished, so the count starts at 1. At most five more are played, six in
    // all.
    for (int runs = 1; !record.GetDataForPlayLevel(); ++runs) {
        ASSERT_LT(runs, 6) << "a careless player never affords a chapter";
        Game.Tap("rovov_iridu_puzzle/play_block_puzzle");
        FinishTheRun();
    }

    Game.Tap("The Balloon Post, Chapter 2");
    support::WaitForBoard(Game);
    EXPECT_EQ(Level().GetLevelId(), "bp1201");
    support::SolveLevel(Game);
    Game.WaitFor("win/next_level");
    // Three puzzles of chapter one and one of chapter two.
    EXPECT_EQ(record.LevelsCompleted(), 4);
}

}
}
