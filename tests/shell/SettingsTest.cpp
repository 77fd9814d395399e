#include "contracts/IMainMediator.h"
#include "data/config/Preferences.h"
#include "data/saves/ICommonSaveData.h"
#include "data/saves/IHintSaveData.h"
#include "data/saves/IProgressSaveData.h"
#include "support/ReturningPlayer.h"

#include <gmock/gmock.h>

namespace shell {
namespace {

class Settings : public testing::Test {
protected:
    void Open()
    {
        game.Get<contracts::IMainMediator>().ShowSettings();
        game.WaitFor("settings/main_page/sound");
    }

    std::string LevelInPlay()
    {
        game.Step(1);
        return game.Get<data::ICommonSaveData>().LevelIDRequester.Request();
    }

    support::GameDriver game;
};

TEST_F(Settings, TheBackKeyClosesADialogThenPagesAndRefreshesTheMenu)
{
    StartAtMenu(game, {{"Level Progress", {{"Id", "ea0001"}, {"State", {{1}}}}}});
    game.Tap("main_menu/settings");
    game.Tap("settings/main_page/gameplay_toggle/title");
    game.Step(0.3);
    game.Back();
    game.WaitUntilGone("settings/main_page/gameplay_toggle/confirm");
    const bool before = game.Get<data::Preferences>().LimitMistakes();

    game.Tap("settings/main_page/gameplay_toggle/title");
    game.Tap("settings/main_page/gameplay_toggle/confirm");
    game.Step(0.3);
    game.Tap("settings/about_page/title");
    game.Back();
    game.WaitFor("settings/main_page/sound");
    game.Back();
    WaitForMenu(game);

    EXPECT_NE(game.Get<data::Preferences>().LimitMistakes(), before);
    EXPECT_FALSE(game.Shows("main_menu/continue"));
}

TEST_F(Settings, OnlyAChangedRuleRelaunchesTheLevel)
{
    StartAtMenu(game);
    PlayFromMenu(game);
    for (const int flips : {2, 1}) {
        Open();
        for (int flip = 0; flip < flips; ++flip)
            game.Tap("settings/main_page/gameplay_toggle/title");
        game.Back();
        EXPECT_EQ(LevelInPlay(), "ea0001");
    }
    const auto starts = game.Events("game_start_level");
    ASSERT_EQ(starts.size(), 2);
    EXPECT_EQ(starts[1]["placement"], "restart");
}

TEST_F(Settings, AReplayedLessonLeavesTheContextItWasChosenFrom)
{
    StartAtMenu(game);
    PlayFromMenu(game);
    game.Get<data::ICommonSaveData>().SetGameCustomMode(contracts::GameCustomMode::ROVOV_IRIDU);
    Open();
    game.Tap("settings/tutorials_page/title");
    game.Tap("Lesson 2");

    EXPECT_EQ(LevelInPlay(), "tu0002");
    EXPECT_EQ(game.Get<data::ICommonSaveData>().GameCustomMode(), contracts::GameCustomMode::NORMAL);
}

TEST_F(Settings, DeveloperToolsExistOnlyInADevelopmentBuild)
{
    StartAtMenu(game);
    Open();
    EXPECT_FALSE(game.Shows("Cheats") || game.Shows("DEV"));

    game.Device.Development = true;
    game.Restart();
    game.Tap("main_menu/settings");
    game.Tap("Cheats");
    const int hints = game.Get<data::IHintSaveData>().HintsRevealCell();
    game.Tap("Grant 20 of each hint");
    EXPECT_EQ(game.Get<data::IHintSaveData>().HintsRevealCell(), hints + 20);

    game.Tap("Choose a level");
    game.Tap(game.VisibleNames().filter("Level ID: ea0002").first());
    EXPECT_EQ(LevelInPlay(), "ea0002");
    game.Tap("DEV");
    game.Tap("Next level");
    game.Step(1);
    EXPECT_EQ(game.Get<data::IProgressSaveData>().TotalMapProgress(), 2);
}

}
}
