/*
 * Plays the cases mode from the menu through its map, chapter boards, dialogues and levels, with
 * the fixture's helpers for the steps that recur. The first test goes through a whole season. The
 * others each begin from a chosen set of solved levels and look at one rule: locks and prices,
 * replays, the back key, missing dialogues, phrases that depend on other levels, and the popups.
 * Many of the waits are deliberate, since several rules concern a press that comes during a
 * transition or a notice that must end in time.
 */
#include "journeys/CasesJourney.h"

#include "contracts/IMainMediator.h"

#include <gmock/gmock.h>

namespace journeys {
namespace {

using contracts::AdPlacementName;
using testing::ElementsAre;

TEST_F(CasesJourney, TheSeasonIsPlayedFromTheAnnouncementToTheEnd)
{
    // With this flag off, the announcement comes up at the start in place of the plain menu.
    support::SeedReturningPlayer(Game, {{"Cases Is Showed Start Popup", false}});
    Game.Start();
    Game.WaitFor("cases/new_cases_started_description");
    Coins() = 1000;
    Game.Tap("cases/investigate");

    // The first level needs neither the board nor coins.
    Game.Tap(Folder(1));
    EXPECT_THAT(ReadDialogue(Cases().GetStartPhrases("cs0101")),
                ElementsAre("cs0101_before_1", "cs0101_before_2", "cs0101_before_3", "cs0101_before_4"));
    WinLevel();
    TapWhenSettled("common/continue");
    EXPECT_THAT(ReadDialogue(Cases().GetFinishPhrases("cs0101")),
                ElementsAre("cs0101_after_1", "cs0101_after_2", "cs0101_after_3"));
    EXPECT_EQ(Coins(), 1000);
    EXPECT_THAT(Ads.Interstitials,
                ElementsAre(AdPlacementName::MainMenuNewGameCases, testing::_, AdPlacementName::WinScreenMainCases));

    // A level left half-way keeps its marks and is not paid for again.
    Game.Tap("playClue");
    Game.Tap("cases/skip");
    support::WaitForLevel(Game);
    support::CheckCell(Game, support::TrueCell(Game, 0));
    const int marks = Marks();
    // Lets some game time pass between the mark and the restart, which the mark must survive.
    Game.Step(2);
    Game.Restart();
    Game.Tap("generic/bottom_menu/cases");
    Game.WaitFor(Folder(1));
    EXPECT_EQ(Game.DescriptionOf(Folder(1)), "1/5");
    Game.Tap(Folder(1));
    Game.WaitFor("cases/in_progress");
    Game.Tap("playClue");
    Game.Tap("cases/skip");
    support::WaitForLevel(Game);
    EXPECT_EQ(Marks(), marks);
    // Starting the second level took 10 of the 1000 coins, and going on with it after the restart
    // took nothing more.
    EXPECT_EQ(Coins(), 990);
    EXPECT_EQ(Ads.Interstitials.back(), AdPlacementName::MainMenuContinueGameCases);
    WinLevel();
    TapWhenSettled("common/continue");
    Game.Tap("cases/skip");

    // Chapter 4 is played before 3 on purpose. When 3 begins, 1, 2 and 4 are solved and 5 must
    // still be locked. It opens only once both 3 and 4 are done.
    for (const int chapter : {1, 2, 4, 3, 5, 6}) {
        SCOPED_TRACE(chapter);
        EXPECT_FALSE(Game.Shows("cases/all_completed_title"));
        EXPECT_EQ(Cases().GetChapterById(1, 5)->is_unlocked, chapter >= 5);
        // The board of chapter 1 is already open after the levels played above, so there is no
        // folder to tap.
        if (chapter > 1)
            Game.Tap(Folder(chapter));
        // The first two levels of chapter 1 were won above, so it goes on from the third. No clue
        // is tapped, so the board itself must select the next one, such as cs0401 at the start of
        // chapter 4.
        for (int level = chapter == 1 ? 3 : 1; level <= 5; ++level) {
            PlaySelectedClue();
            ASSERT_EQ(Cases().CurrentLevelId(), fmt::format("cs{:02}{:02}", chapter, level));
        }
        Game.WaitFor("cases/chapter_completed");
        EXPECT_FALSE(Game.Shows("playClue"));
        TapWhenSettled("common/continue");
    }
    Game.WaitFor("cases/all_completed_title");
    Game.Tap("common/ok");
    Game.WaitFor("cases/all_chapters_completed");
    EXPECT_EQ(Game.Events("cases_story_completed").size(), 31);
    EXPECT_EQ(Game.Events("cases_start_popup_transition").size(), 1);
}

TEST_F(CasesJourney, WhatIsLockedOrTooDearStaysShut)
{
    OpenMap({"cs0101"});
    Game.Tap(Folder(2));
    Game.Step(2);
    // The notice from the first tap is 2 seconds old here and must be gone at 2.6. Had this tap
    // started it anew, it would still be showing.
    Game.Tap(Folder(2));
    EXPECT_TRUE(Game.Shows("cases/chapter_locked"));
    Game.Step(0.6);
    EXPECT_FALSE(Game.Shows("cases/chapter_locked")) << "A second tap must not prolong the notice";

    // One coin short of the price of 10, so playing must open the store and take nothing.
    Coins() = 9;
    Game.Tap(Folder(1));
    // The third clue is not open yet, as only the first level is solved. The second must stay
    // selected.
    Game.Tap("Clue 03");
    EXPECT_TRUE(Game.Shows("Clue 02"));
    EXPECT_FALSE(Game.Shows("cases/clues/Clue_1_1_2")) << "The caption gives the answer away";
    Game.Tap("playClue");
    Game.Step(1);
    EXPECT_EQ(Game.Events("store_open").size(), 1);
    Game.Tap("common/back");
    Game.WaitFor("playClue");
    EXPECT_EQ(Coins(), 9);
}

TEST_F(CasesJourney, AReplayedLevelOpensNoClueAndTheBackKeyLeavesItsWinScreen)
{
    OpenMap({"cs0101", "cs0102", "cs0103", "cs0104", "cs0105"});
    Game.Tap(Folder(1));
    Game.Tap("Clue 02");
    Game.Tap("playClue");
    Game.Tap("cases/skip");
    WinLevel();
    EXPECT_TRUE(Game.Shows("cases/clues/Clue_1_1_2"));
    // The second press comes at once, while the win screen is closing. It must not skip a page, so
    // the dialogue after the level is still there to be skipped.
    Game.Back();
    Game.Back();
    Game.Tap("cases/skip");
    EXPECT_FALSE(Game.Shows("cases/clue_found"));
    Game.WaitFor("playClue", 1);
    // The chapter was complete before this replay, so its closing screen must not come up again,
    // even after a wait.
    Game.Step(4);
    EXPECT_FALSE(Game.Shows("cases/chapter_completed"));
}

TEST_F(CasesJourney, TheBackKeyStepsBackOnePageAtATime)
{
    OpenMap({"cs0101"});
    Game.Tap(Folder(1));
    Game.Tap("playClue");
    Game.WaitFor("nextPhrase");
    Game.Step(1);
    // From the dialogue the back key leads to the map, where the folder can be tapped again.
    Game.Back();
    Game.Tap(Folder(1));

    Game.WaitFor("playClue");
    Game.Step(1);
    // The second press falls between two pages.
    Game.Back();
    // If this press counted as well, it would leave the map for the menu, and the season would no
    // longer be showing.
    Game.Back();
    Game.Step(1);
    EXPECT_TRUE(Game.Shows("cases/seasons/1"));
    Game.Back();
    support::WaitForMenu(Game);
    EXPECT_FALSE(Game.Shows("cases/seasons/1"));
}

TEST_F(CasesJourney, TheBackKeyCannotCutAWinShortAndClosesItsScreensInTurn)
{
    // Only cs0605 is left in chapter 6, so winning it completes the chapter.
    OpenMap({"cs0505", "cs0601", "cs0602", "cs0603", "cs0604"});
    Game.Tap(Folder(6));
    Game.Tap("playClue");
    Game.Tap("cases/skip");
    WinLevel();
    Game.Back();
    Game.WaitFor("nextPhrase");
    Game.Step(1);
    // This press falls within the closing dialogue and must change nothing: the skip button is
    // still there for the next tap. The later press, before the chapter's closing screen, must not
    // hold that screen back either.
    Game.Back();
    Game.Tap("cases/skip");
    Game.Step(2);
    Game.Back();
    Game.WaitFor("cases/chapter_completed");
    Game.Back();
    Game.WaitFor("cases/all_completed_title");
    Game.Back();
    Game.Step(1);
    EXPECT_FALSE(Game.Shows("cases/all_completed_title"));
    EXPECT_TRUE(Game.Shows("cases/seasons/1"));
}

TEST_F(CasesJourney, ALevelWithoutADialogueIsStillPlayed)
{
    OpenMap();
    // The season stays as it is but loses all its dialogues. The folder must then lead straight to
    // the board of the first level, with nothing to skip on the way.
    Cases().Load({*Cases().GetSeasonById(1)}, std::vector<modes::CasesDialogueData>());
    Game.Tap(Folder(1));
    WinLevel();
    TapWhenSettled("common/continue");
    Game.WaitFor("playClue");
}

TEST_F(CasesJourney, ABoardFilledOutOfOrderKeepsItsControls)
{
    // Level 4 is the gap, so the chapter is completed by a level that is not its last. The board
    // must still offer its play and back buttons.
    OpenMap({"cs0101", "cs0102", "cs0103", "cs0105"});
    Game.Tap(Folder(1));
    Game.Tap("Clue 04");
    PlaySelectedClue();
    Game.WaitFor("playClue");
    Game.Tap("common/back");
    Game.WaitFor("cases/seasons/1");
}

TEST_F(CasesJourney, APhraseWaitsForEveryLevelItRecalls)
{
    OpenMap({"cs0101"});
    const auto phrase = [](int number, std::string needs) {
        return modes::CasesPhraseData{"rovo", std::move(needs), fmt::format("cs0101_before_{}", number), "right", ""};
    };
    // Phrase 1 also needs cs0102, which is not solved yet. Phrase 3 needs nothing. The need of
    // phrase 4 begins with a space and is expected to match no solved level, so only 2 and 3 are
    // heard.
    const std::vector script{phrase(1, "cs0101,cs0102"), phrase(2, "cs0101"), phrase(3, ""), phrase(4, " cs0101")};
    Cases().Load({*Cases().GetSeasonById(1)}, {{"cs0102", {script}, {}}});

    Game.Tap(Folder(1));
    Game.Tap("playClue");
    EXPECT_THAT(ReadDialogue(script), ElementsAre("cs0101_before_2", "cs0101_before_3"));
    support::WaitForLevel(Game);
}

TEST_F(CasesJourney, ADeveloperCanSkipAChapter)
{
    // Set before the game starts in `OpenMap`, so that the map is built for a developer's device.
    Game.Device.Development = true;
    OpenMap();
    Game.Tap("cases/skip_chapter");
    Game.Step(2);
    EXPECT_EQ(Game.DescriptionOf(Folder(1)), "Solved");
    Game.Tap(Folder(2));
    Game.WaitFor("playClue");
}

TEST_F(CasesJourney, TheSecondPopupIsAnOfferOfNewLevels)
{
    support::SeedReturningPlayer(Game, {{"Cases Is Showed Start Popup", false}});
    Game.Start();
    Game.Tap("common/close");
    support::WaitForMenu(Game);
    EXPECT_EQ(Game.Events("cases_start_popup_close").size(), 1);

    bool closed = false;
    Game.Get<contracts::IMainMediator>().ShowCasesInfoDialog({[&] { closed = true; }});
    Game.WaitFor("shop/cases_new_levels");
    Game.Step(1);
    Game.Back();
    Game.Step(1);
    // Reads the flag and clears it in one go, so that the second popup below starts from false.
    EXPECT_TRUE(std::exchange(closed, false));
    EXPECT_EQ(Game.Get<data::ICasesSaveData>().LastShowedStartPopupNewLevelsDate().Date(), Game.Time.Now().Date());

    Game.Get<contracts::IMainMediator>().ShowCasesInfoDialog({[&] { closed = true; }});
    Game.Tap("cases/investigate");
    // Going to the map must not report the popup as closed, unlike the back key above. The move is
    // not logged as one from the start popup either.
    Game.WaitFor("cases/seasons/1");
    EXPECT_FALSE(closed) << "The next popup would open over the map";
    EXPECT_EQ(Game.Events("cases_offer_popup").size(), 2);
    EXPECT_THAT(Game.Events("cases_start_popup_transition"), testing::IsEmpty());
}

}
}
