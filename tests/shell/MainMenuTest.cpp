/*
 * Checks what the main menu offers for a given save and remote configuration, and which level a
 * tap then starts. Each test seeds progress or a stored board, starts at the menu and, where
 * difficulties matter, opens the sheet that lists them. The outcome is read from the item
 * descriptions and from the id of the requested level, which is empty while no level has been
 * started.
 */
#include "contracts/IMainMediator.h"
#include "data/saves/ICommonSaveData.h"
#include "data/saves/IProgressSaveData.h"
#include "platform/Assets.h"
#include "support/ReturningPlayer.h"

#include <gmock/gmock.h>

namespace shell {
namespace {

using nlohmann::ordered_json;

class MainMenu : public testing::Test {
protected:
    // Only the level id varies, so a test decides with it whether the stored board belongs to a
    // level that the map still has.
    static ordered_json Snapshot(const char* level) { return {{"Id", level}, {"Lives", 3}, {"State", {{1}}}}; }

    void OpenSheet()
    {
        WaitForMenu(game);
        // The menu shows one of two buttons, and either leads to the difficulty sheet. The step
        // gives the sheet time to come in.
        game.Tap(game.Shows("main_menu/play") ? "main_menu/play" : "main_menu/new_game");
        game.Step(0.4);
    }

    std::string LevelInPlay()
    {
        // A second passes first, so that a launch still under way has set the id; without it an
        // empty id would prove nothing.
        game.Step(1);
        return game.Get<data::ICommonSaveData>().LevelIDRequester.Request();
    }

    support::GameDriver game;
};

TEST_F(MainMenu, ADifficultyOpensAtItsThresholdOrOnceEntered)
{
    game.SetRemote("detective_stories_enabled", {{"android", false}});
    game.SetRemote("selector_lock_settings", {{"normal", 15}, {"hard", 4}, {"insane", 2}});
    // Easy stands at 14, one short of the 15 that Normal needs, and its next level is 15. Hard has
    // progress of its own, so it is open and shows level 3. Insane is open too but asks for
    // confirmation first.
    StartAtMenu(game, {{"Map Progress", {{"Easy", 14}, {"Hard", 2}}}});
    OpenSheet();

    EXPECT_EQ(game.DescriptionOf("Easy"), "Level 15");
    EXPECT_TRUE(game.DescriptionOf("Normal").contains("15 Easy"));
    EXPECT_EQ(game.DescriptionOf("Hard"), "Level 3");
    game.Tap("Normal");
    EXPECT_EQ(LevelInPlay(), "");

    game.Tap("Insane");
    game.Tap("main_menu/insane/no");
    EXPECT_EQ(LevelInPlay(), "");
    game.Tap("Insane");
    game.Tap("main_menu/insane/yes");
    EXPECT_EQ(LevelInPlay(), "in0001");
}

TEST_F(MainMenu, AbsentAndUnreadableLockSettingsFallBackDifferently)
{
    SeedReturningPlayer(game);
    // An empty object parses and yields a threshold of 1, while text that does not parse yields
    // 15. The leading space keeps " 1 Easy" from matching a number that merely ends in 1.
    for (const auto& [settings, needed] : {std::pair{"{}", " 1 Easy"}, {"oops", " 15 Easy"}}) {
        game.SetRemote("selector_lock_settings", settings);
        game.Restart();
        OpenSheet();
        EXPECT_TRUE(game.DescriptionOf("Normal").contains(needed)) << settings;
    }
}

TEST_F(MainMenu, ADoubleTapStartsOneLevel)
{
    StartAtMenu(game);
    OpenSheet();
    // The point is taken once, so the second tap lands on the same spot even if the sheet has
    // begun to change.
    const auto easy = game.CentreOf(game.WaitFor("Easy"));
    game.TapAt(easy);
    game.TapAt(easy);

    EXPECT_EQ(LevelInPlay(), "ea0001");
    EXPECT_EQ(game.Events("game_start_level").size(), 1);
}

TEST_F(MainMenu, AnAbsentSectionIsEmptyAndKeepsTheStoredBoard)
{
    auto map = ordered_json::parse(platform::assets::ReadText("levels/map.json"));
    map.erase("normal");
    game.SetRemote("level_map_loc", map);
    // With the lock off, the tap on Normal gets as far as looking for a level, and finds the
    // section empty. The stored Easy board must outlive that failed start.
    game.SetRemote("selector_lock_enabled", false);
    StartAtMenu(game, {{"Level Progress", Snapshot("ea0001")}});
    OpenSheet();
    EXPECT_TRUE(game.Shows("main_menu/progress_warning"));

    game.Tap("Normal");

    EXPECT_TRUE(game.Log.Contains("Map for \"Normal\" difficulty is empty"));
    EXPECT_TRUE(game.Get<data::IProgressSaveData>().HasProgressData(contracts::GameMode::Casual));
}

TEST_F(MainMenu, ABoardWhoseLevelIsGoneCannotBeContinued)
{
    StartAtMenu(game, {{"Level Progress", Snapshot("gone")}});
    // The stored id is not in the map, so the board is not offered and play begins with the first
    // level.
    EXPECT_FALSE(game.Shows("main_menu/continue"));
    PlayFromMenu(game);
    EXPECT_EQ(LevelInPlay(), "ea0001");
}

TEST_F(MainMenu, InSequenceModePlayContinuesOrStartsAfresh)
{
    game.SetRemote("level_sequence_enabled", true);
    // A stored id that the map knows is resumed; an unknown one gives way to the first level of
    // the sequence.
    for (const auto& [stored, played] : {std::pair{"sq0003", "sq0003"}, {"gone", "sq0001"}}) {
        game.Quit();
        StartAtMenu(game, {{"Level Progress", Snapshot(stored)}});
        game.Tap("main_menu/play");
        EXPECT_EQ(LevelInPlay(), played);
    }
}

TEST_F(MainMenu, LevelsAddedAfterADifficultyWasFinishedAreBadged)
{
    game.SetRemote("detective_stories_enabled", {{"android", false}});
    StartAtMenu(game, {{"Map Progress", {{"Easy", 50}}},
                       {"All Levels Was Completed", {{"Easy", 50}}},
                       {"Level Progress", Snapshot("ea0051")}});
    EXPECT_TRUE(game.Shows("main_menu/new"));
    EXPECT_EQ(game.DescriptionOf("main_menu/continue"), "Easy · Level 51");
}

}
}
