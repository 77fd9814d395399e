/*
 * Plays a new player's whole path in one test: consent, lessons, a won level, changed settings, a
 * restart in mid-level, then deletion of the data and a second first run. The helper methods tap
 * controls by name, and each starts on the screen where the one before it ended, so their order
 * matters. The expectations after the restart and after the deletion show what was kept and what
 * was lost.
 */
#include "data/saves/IProgressSaveData.h"
#include "journeys/LessonJourney.h"
#include "support/BoardPlayer.h"

#include <gmock/gmock.h>

namespace journeys {
namespace {

class NewPlayer : public LessonJourney {
protected:
    void GiveConsent()
    {
        Game.Tap("consent/accept");
        Game.Tap("consent/confirm");
    }

    void ReachTheMenu()
    {
        Game.Start();
        GiveConsent();
        PlayLessons();
        // The cases are announced.
        Game.Tap("common/close");
        Game.WaitUntilGone("common/close");
    }

    void WinALevel()
    {
        support::PlayFromMenu(Game);
        support::SolveLevel(Game);
        TapWhenSettled("win/main_menu");
    }

    void MuteAndChangeRuleAndLanguage()
    {
        Game.Tap("main_menu/settings");
        Game.Tap("settings/main_page/sound");
        Game.Tap("settings/main_page/gameplay_toggle/title");
        Game.Tap("settings/language_page/title");
        // The taps after this one look for Russian words, so they also prove that the language
        // changed without a restart.
        Game.Tap("Русский");
        Game.Tap("Назад");
        Game.Tap("Назад");
        Game.WaitFor("Играть");
    }

    void DeleteData()
    {
        Game.Tap("main_menu/settings");
        for (const auto* term :
             {"about_page/title", "privacy_page/title", "privacy_page/delete", "privacy_page/delete_confirm"})
            Game.Tap(QString("settings/") + term);
        Game.Step(0.3);
        Game.Back();
        Game.Tap("common/ok");
    }
};

TEST_F(NewPlayer, PlaysChangesSettingsContinuesAndStartsOver)
{
    ReachTheMenu();
    WinALevel();
    MuteAndChangeRuleAndLanguage();
    support::PlayFromMenu(Game);
    support::WaitForBoard(Game);
    // Leaves a mark on the board, so that Marks() has something to find after the restart.
    support::CheckCell(Game, *support::DecidingCells(Game).front());

    Game.Restart();
    // Counts only the sounds from here on, so an empty list below shows that the mute outlived the
    // restart.
    Game.Audio.Heard.clear();
    Game.Tap("Продолжить");
    support::WaitForBoard(Game);
    EXPECT_EQ(Level().GetLevelId(), "ea0002");
    EXPECT_TRUE(Game.Get<data::Preferences>().LimitMistakes());
    EXPECT_GT(Marks(), 0);
    EXPECT_THAT(Game.Audio.Heard, testing::IsEmpty());

    DeleteData();
    GiveConsent();
    support::WaitForBoard(Game);
    EXPECT_EQ(Level().GetLevelId(), "tu0001");
    EXPECT_EQ(Game.Get<data::ICommonSaveData>().SessionCount(), 1);
    EXPECT_EQ(Game.Get<data::IProgressSaveData>().TotalMapProgress(), 0);
    // The list was empty before the deletion, so whatever it holds now was heard after the mute
    // was lost with the data.
    EXPECT_THAT(Game.Audio.Heard, testing::Not(testing::IsEmpty()));

    Game.Restart();
    support::WaitForBoard(Game);
    EXPECT_EQ(Game.Get<data::ICommonSaveData>().SessionCount(), 2);
}

}
}
