/*
 * Works through the settings pages and checks what a change there does to the screen beneath.
 * Plain tests start from the menu or a level, while the parameterised ones open the settings over
 * each place a player can be and expect the same result from all of them. Their set-up seeds
 * progress, goes to the place, lets it settle and only then opens the settings. The level in play
 * is again read from the requested id after a short step.
 */
#include "blockpuzzle/BlockPuzzleGameHandler.h"
#include "contracts/IMainMediator.h"
#include "data/config/Preferences.h"
#include "data/saves/ICommonSaveData.h"
#include "framework/panels/UIManager.h"
#include "platform/Localization.h"
#include "platform/PreferenceStore.h"
#include "support/BlockPlayer.h"
#include "support/BoardPlayer.h"
#include "support/ReturningPlayer.h"

#include <gmock/gmock.h>

namespace shell {
namespace {

class Settings : public testing::Test {
protected:
    void Open()
    {
        // Opened through the mediator rather than the menu button, so it also works where the menu
        // is not shown.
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
    // With a board stored, changing the rule asks for confirmation first, because the board does
    // not survive the change.
    StartAtMenu(game, {{"Level Progress", {{"Id", "ea0001"}, {"State", {{1}}}}}});
    game.Tap("main_menu/settings");
    game.Tap("settings/main_page/gameplay_toggle/title");
    game.Step(0.3);
    game.Back();
    game.WaitUntilGone("settings/main_page/gameplay_toggle/confirm");
    // Read after the cancelled dialog, so the later comparison sees only the confirmed change.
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

TEST_F(Settings, PagesWithoutAnAddressAreReadAsPackaged)
{
    StartAtMenu(game);
    game.Tap("main_menu/settings");
    game.Tap("settings/about_page/title");
    for (const auto& [link, text] : {std::pair{"settings/about_page/terms_of_use", "consent/terms_text"},
                                     {"settings/about_page/privacy_policy", "consent/policy_text"}}) {
        game.Tap(link);
        game.WaitFor(text);
        game.Back();
        game.WaitUntilGone(text);
        // Back leads from the text to the page it was opened from, not out of the settings.
        EXPECT_TRUE(game.Shows("settings/about_page/text"));
    }
}

TEST_F(Settings, OnlyAChangedRuleRelaunchesTheLevel)
{
    StartAtMenu(game);
    PlayFromMenu(game);
    // Two flips restore the rule and must not relaunch the level; one flip changes it and must.
    // With the first launch that makes two starts, the second of them marked as a restart.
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

/// Where the player is when the settings open.
enum class Place { Menu, Level, CaseScreen, CaseLevel, StoryScreen, MiniGame };

class SettingsOver : public Settings, public testing::WithParamInterface<Place> {
protected:
    void SetUp() override
    {
        StartAtMenu(game, {{"Map Progress", {{"Easy", 3}}}, {"Levels Passed", {"ea0001", "ea0002", "ea0003"}}});
        GoTo(GetParam());
        game.Step(1);
        Open();
    }

    void GoTo(Place place)
    {
        auto& mediator = game.Get<contracts::IMainMediator>();
        // Each place has its case and there is no default, so a new place must be added here as
        // well as to the list of tested values.
        switch (place) {
        case Place::Menu:
            return;
        case Place::Level:
            return PlayFromMenu(game);
        case Place::CaseScreen:
            return game.Tap("generic/bottom_menu/cases");
        case Place::CaseLevel:
            for (const auto* name : {"generic/bottom_menu/cases", "cases/chapters/1_1", "cases/skip"})
                game.Tap(name);
            return support::WaitForBoard(game);
        case Place::StoryScreen:
            // These modes are entered through code and not by a tap on the menu, so the menu has
            // to be closed here first.
            mediator.CloseMainMenu();
            return mediator.ShowDetectiveStories();
        case Place::MiniGame:
            mediator.CloseMainMenu();
            game.Get<blockpuzzle::BlockPuzzleGameHandler>().StartGame(
                contracts::AdPlacementName::BlockPuzzleNewGameMainScreen);
            // The tutorial is played through first, so that the settings open over ordinary play.
            return support::BlockPlayer(game).PassTutorial();
        }
    }

    // An ordinary or case level does not count as a mode here; only the three screens and a
    // running block puzzle do.
    bool IsAModeUp()
    {
        const auto& ui = game.Get<framework::UIManager>();
        return ui.IsShow("MainMenuScreen") || ui.IsShow("CasesScreen") || ui.IsShow("DetectiveStoriesScreen") ||
               game.Get<contracts::IMainMediator>().IsInActiveGameplayBlockPuzzle();
    }
};

TEST_P(SettingsOver, AReplayedLessonLeavesTheContextItWasChosenFrom)
{
    game.Tap("settings/tutorials_page/title");
    game.Tap("Lesson 2");

    EXPECT_EQ(LevelInPlay(), "tu0002");
    // The custom mode must be back to normal, or the lesson would run under the rules of the case
    // or story it was chosen from.
    EXPECT_EQ(game.Get<data::ICommonSaveData>().GameCustomMode(), contracts::GameCustomMode::NORMAL);
    EXPECT_FALSE(IsAModeUp());
}

TEST_P(SettingsOver, DeletingTheDataLeavesANewInstall)
{
    const auto reminders = game.Device.DataFolder() / "notifications.json";
    // The file must exist now, or its absence at the end would say nothing about the deletion.
    ASSERT_TRUE(exists(reminders));
    // The language is moved away from English so that its reset can be seen.
    game.Get<platform::Localization>().SetLanguage("Russian");
    for (const auto* term :
         {"about_page/title", "privacy_page/title", "privacy_page/delete", "privacy_page/delete_confirm"})
        game.Tap(QString("settings/") + term);
    game.Tap("common/ok");
    // After 0.9 seconds the old game is gone and the new one has not yet written a save. Checked
    // later, the key could have been created again.
    game.Step(0.9);
    EXPECT_FALSE(IsAModeUp());
    EXPECT_FALSE(game.Prefs().HasKey("save_data"));

    game.Step(1);
    EXPECT_EQ(game.Get<platform::Localization>().CurrentLanguage(), "English");
    // The consent question comes up as it does for a new player, and play begins with the first
    // lesson.
    game.Tap("consent/accept");
    game.Tap("consent/confirm");
    support::WaitForBoard(game);
    EXPECT_EQ(LevelInPlay(), "tu0001");
    EXPECT_FALSE(exists(reminders));
}

// The prefix is left empty, and each parameterised test runs once for each of the six places.
INSTANTIATE_TEST_SUITE_P(, SettingsOver,
                         testing::Values(Place::Menu, Place::Level, Place::CaseScreen, Place::CaseLevel,
                                         Place::StoryScreen, Place::MiniGame));

}
}
