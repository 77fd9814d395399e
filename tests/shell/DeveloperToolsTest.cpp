/*
 * Reaches the cheat controls of a development build as a tester would, by tapping named items, and
 * checks what they leave in the save data. The fixture turns the development flag on before a test
 * starts the game. One helper taps "DEV" and then an action; the other launches a level through
 * the cheat page and waits for its board. Both need a running game, so a test reaches the menu
 * first, then chooses a level and ends it with an action.
 */
#include "data/levels/ILevelMapWrapper.h"
#include "data/saves/ICasesSaveData.h"
#include "data/saves/ICommonSaveData.h"
#include "data/saves/IHintSaveData.h"
#include "data/saves/IProgressSaveData.h"
#include "platform/Assets.h"
#include "shell/dev/CheatsPage.h"
#include "support/BoardPlayer.h"
#include "support/ReturningPlayer.h"

#include <gmock/gmock.h>

namespace shell {
namespace {

using contracts::Difficulty;

class DeveloperTools : public testing::Test {
protected:
    DeveloperTools() { game.Device.Development = true; }

    void Run(const QString& action)
    {
        game.Tap("DEV");
        game.Tap(action);
        game.Step(1);
    }

    /// Returns the level's id.
    std::string Choose(Difficulty difficulty, int index)
    {
        // The page picks by row, so the row is found by searching the listed texts for the level's
        // id. first() needs at least one match: a level that the page does not list breaks the
        // helper itself, not an expectation.
        auto id = game.Get<data::ILevelMapWrapper>().GetLevelAt(difficulty, index).Id;
        CheatsPage page(game.Services());
        const auto texts = page.ListLevels();
        page.ChooseLevel(static_cast<int>(texts.indexOf(texts.filter(QString::fromStdString(id)).first())));
        game.Step(1);
        support::WaitForBoard(game);
        return id;
    }

    support::GameDriver game;
};

TEST_F(DeveloperTools, ExistOnlyInADevelopmentBuild)
{
    game.Device.Development = false;
    StartAtMenu(game);
    game.Tap("main_menu/settings");
    game.WaitFor("settings/main_page/sound");
    // The two names are the two ways in: the item in the settings and the button that Run taps.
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
    support::WaitForBoard(game);
    Run("Next level");
    // The chosen level is the second Easy one. Passing it gives 2, not 1, although the first was
    // not played.
    EXPECT_EQ(game.Get<data::IProgressSaveData>().TotalMapProgress(), 2);
}

TEST_F(DeveloperTools, AChosenLevelOfAnySectionCanBePlayedToItsResult)
{
    using enum Difficulty;
    // Quitting at the top gives each section its own start, so a level left over from the section
    // before cannot satisfy the id check.
    for (const auto difficulty : {Hard, Sequence, Daily, Stories, Cases, BlockPuzzle}) {
        SCOPED_TRACE(platform::NameOf(difficulty));
        game.Quit();
        StartAtMenu(game);
        const auto id = Choose(difficulty, 1);
        EXPECT_EQ(game.Get<data::ICommonSaveData>().LevelIDRequester.Request(), id);
        support::CheckCell(game, *support::DecidingCells(game).front());
        Run("Next level");
        // Six seconds let the result play out, so that an exception thrown late is in the log
        // before it is read.
        game.Step(6);
        EXPECT_THAT(game.Log.Texts(platform::LogType::Exception), testing::IsEmpty());
    }
}

TEST_F(DeveloperTools, AChosenCaseLevelIsCreditedToItself)
{
    // The chapter's own level is opened before another is chosen. Credit given to the opened level
    // would fail the id check, and credit given to both would make the count 2.
    StartAtMenu(game);
    for (const auto* name : {"generic/bottom_menu/cases", "cases/chapters/1_1", "cases/skip"})
        game.Tap(name);
    support::WaitForBoard(game);

    const auto id = Choose(Difficulty::Cases, 7);
    Run("Next level");
    game.WaitFor("cases/clue_found");

    EXPECT_TRUE(game.Get<data::ICasesSaveData>().IsCompletedLevel(1, id));
    EXPECT_EQ(game.Get<data::ICasesSaveData>().GetAmountCompletedLevelsInSeason(1), 1);
}

TEST_F(DeveloperTools, TheClueBoardMovesOnWithEachPassedLevel)
{
    StartAtMenu(game);
    Choose(Difficulty::Cases, 0);
    Run("Next level");
    game.Step(6);
    for (const auto* name : {"common/continue", "cases/skip"})
        game.Tap(name);
    game.WaitFor("playClue");
    Run("Next case level");
    Run("Next case level");
    // One ordinary pass and two passes from the clue board make 3; a board stuck on one level
    // would count fewer.
    EXPECT_EQ(game.Get<data::ICasesSaveData>().GetAmountCompletedLevelsInChapter(1, 1), 3);
}

TEST_F(DeveloperTools, NoCaseLevelIsOfferedWhileTheCasesAreOff)
{
    game.SetRemote("case_enabled", {{"android", false}});
    StartAtMenu(game);
    EXPECT_THAT(CheatsPage(game.Services()).ListLevels().filter("Difficulty : Cases"), testing::IsEmpty());
}

TEST_F(DeveloperTools, KeysAndAWonChapterOpenTheNextChapter)
{
    const auto edition = nlohmann::ordered_json::parse(platform::assets::ReadText("config/chapters.json"));
    // Each top-level entry of the packaged chapters becomes a remote value of its own, set before
    // the start that reads it.
    for (const auto& [key, value] : edition.items())
        game.SetRemote(key, value);
    StartAtMenu(game);
    // The save data is fetched anew on each call, so the answer reflects the action just run.
    const auto next = [&] { return game.Get<data::ICommonSaveData>().GetBlockPuzzleSaveData().GetDataForPlayLevel(); };

    Run("Win chapter");
    // Winning is not enough: without keys there is no level to play, and the added keys then open
    // chapter 2.
    EXPECT_FALSE(next());
    Run("Keys +100");
    EXPECT_EQ(next().value().ChapterNumber, 2);
}

}
}
