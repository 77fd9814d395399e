/*
 * Checks the cases mode from stored progress up to its menus. One group of tests feeds small
 * invented seasons through CasesParams and reads the results from the save data, the chapter map
 * and the clue board. The dialogue test steps a virtual clock through the scene's transitions. The
 * last group walks the season that ships with the game and checks its graph, prices, texts and
 * pictures. Chapters have to be loaded and a season made current before levels are solved, since
 * unlocking and progress are worked out from both.
 */
#include "data/levels/ILevelMapWrapper.h"
#include "data/saves/ICasesSaveData.h"
#include "data/saves/ILevelsSaveData.h"
#include "data/saves/ShopSaveData.h"
#include "economy/shop/ShopParams.h"
#include "modes/cases/CasesChaptersMenu.h"
#include "modes/cases/CasesCluesMenu.h"
#include "modes/cases/CasesDialogsAnimationMenu.h"
#include "modes/cases/CasesParams.h"
#include "platform/Assets.h"
#include "platform/Localization.h"
#include "support/ReturningPlayer.h"
#include "support/VirtualTime.h"

#include <gmock/gmock.h>

#include <ranges>

namespace modes {
namespace {

using testing::ElementsAre;
using Levels = std::vector<std::string>;

CasesChapterData Chapter(int id, int side, Levels unlockedBy, Levels levels)
{
    // The braces evaluate their items from left to right, so empty() is read before unlockedBy is
    // moved away. A chapter that no level unlocks therefore starts open.
    return {id, unlockedBy.empty(), true, side, std::move(unlockedBy), std::move(levels), {}};
}

class CasesTest : public testing::Test {
protected:
    CasesParams& Params() { return Game.Get<CasesParams>(); }
    data::ICasesSaveData& Stored() { return Game.Get<data::ICasesSaveData>(); }

    // Starting at the menu comes first, then the saved seasons are cleared, so that the records
    // come from the given chapters alone.
    void StartWith(std::vector<CasesChapterData> chapters)
    {
        support::StartAtMenu(Game);
        Stored().CasesData().Seasons.clear();
        Load(std::move(chapters));
    }

    // Replaces the chapters but leaves the saves as they are. A second call in one test thus acts
    // like a content update for a player who already has progress.
    void Load(std::vector<CasesChapterData> chapters)
    {
        Params().Load({{1, "season", std::move(chapters)}}, std::vector<CasesDialogueData>());
        Params().SetCurrentSeason(1);
    }

    // SavePassedLevel is given no chapter, so the chapter is made current first. The pass is
    // entered both in the general level saves and in the cases saves.
    void Solve(int chapterId, const std::string& levelId)
    {
        Params().SetCurrentChapter(chapterId, 0, 0);
        Game.Get<data::ILevelsSaveData>().SetLevelPassed(levelId);
        Stored().SavePassedLevel(levelId);
    }

    support::GameDriver Game;
};

TEST(CasesLoader, TheMenuOpensWithoutCasesWhenTheSwitchIsOffOrUnreadable)
{
    // The three values are a switch turned off, one that lacks the android key, and text that is
    // not JSON. Each must leave the mode disabled and its menu button hidden.
    for (const auto* value : {R"({"android": false})", R"({"ios": true})", "yes please"}) {
        SCOPED_TRACE(value);
        support::GameDriver game;
        game.SetRemote("case_enabled", value);
        support::StartAtMenu(game);
        EXPECT_FALSE(game.Get<CasesParams>().Enabled());
        EXPECT_FALSE(game.Shows("generic/bottom_menu/cases"));
    }
}

TEST_F(CasesTest, ContentAddedLaterGetsRecordsAndUnlocks)
{
    StartWith({Chapter(1, 0, {}, {"a", "c"})});
    Solve(1, "a");
    // Level b is slipped in between a and c, and two chapters are added. Chapter 2 waits for a,
    // which was solved before the update, so it opens at once; chapter 3 waits for the unsolved b
    // and stays shut.
    Load({Chapter(1, 0, {}, {"a", "b", "c"}), Chapter(2, 1, {"a"}, {"d"}), Chapter(3, 2, {"b"}, {"e"})});

    EXPECT_EQ(Stored().GetChapter(1, 1)->Levels.at(1).Id, "b");
    EXPECT_TRUE(Stored().IsCompletedLevel(1, "a"));
    EXPECT_TRUE(Params().GetChapterById(1, 2)->is_unlocked);
    EXPECT_FALSE(Params().GetChapterById(1, 3)->is_unlocked);
}

TEST_F(CasesTest, TheGraphRepeatsAChildSkipsADisabledOneAndRefusesALoop)
{
    auto disabled = Chapter(3, 0, {"a"}, {"d"});
    disabled.is_enabled = false;
    // Both levels of chapter 1 unlock chapter 2, so it is listed twice as a child, while the
    // disabled chapter 3 is left out although a unlocks it. Chapter 2 also waits for its own level
    // c, which makes the loop that must throw.
    StartWith({Chapter(1, 0, {}, {"a", "b"}), Chapter(2, 0, {"a", "b", "c"}, {"c"}), disabled});

    const auto* second = Params().GetChapterById(1, 2);
    EXPECT_THAT(Params().GetChildrenChapter(1, 1), ElementsAre(second, second));
    EXPECT_THROW(Params().GetChildrenChapter(1, 2), std::runtime_error);
    EXPECT_FALSE(Params().IsCompletedLastLevelInSeason(1));
    Solve(3, "d");
    EXPECT_TRUE(Params().IsCompletedLastLevelInSeason(1)) << "A disabled chapter can still be the finale";
}

TEST_F(CasesTest, TheMapPlacesAMergeOnceAndRopesOnlyOpenChapters)
{
    // A diamond: chapter 1 leads to 2 and 3, and both lead to 4. Solving a opens chapter 3, but
    // chapter 2 also needs b and stays locked.
    StartWith({Chapter(1, 0, {}, {"a", "b"}), Chapter(2, 2, {"a", "b"}, {"c"}), Chapter(3, 1, {"a"}, {"d"}),
               Chapter(4, 0, {"c", "d"}, {"e"})});
    Solve(1, "a");
    // Saved progress on the unsolved d is what turns chapter 3 from merely unlocked into one to
    // continue.
    Stored().GetLevel(1, 3, "d")->ProgressData.emplace();
    CasesChaptersMenu map(Stored(), Params());
    map.Init(1);

    using testing::FieldsAre;
    // Each row lies 626 below the one before (254, 880, 1506), and the side folders stand 252 to
    // either side of the centre at 12.
    const QPoint top(12, 254), left(-240, 880), right(264, 880), bottom(12, 1506);
    std::vector<std::tuple<int, QPoint, int>> folders;
    for (const auto& folder : map.Chapters()->Rows())
        folders.emplace_back(folder.Id, folder.Centre, folder.Type);
    // The left folder comes before the right one although chapter 2 precedes chapter 3 in the
    // data. Chapter 4 has two parents but gets one folder.
    EXPECT_THAT(folders, ElementsAre(FieldsAre(1, top, map.Progress), FieldsAre(3, left, map.UnlockedContinue),
                                     FieldsAre(2, right, map.Locked), FieldsAre(4, bottom, map.Locked)));
    // There is one link per pair of chapters, so a and b together give a single link to chapter 2.
    // Only the link to the open chapter 3 is marked true.
    EXPECT_THAT(map.Links()->Rows(), ElementsAre(FieldsAre(top, left, true), FieldsAre(top, right, false),
                                                 FieldsAre(left, bottom, false), FieldsAre(right, bottom, false)));
}

TEST_F(CasesTest, OnlyTheNextLevelOfAnOpenChapterCountsAsAffordable)
{
    support::StartAtMenu(Game);
    Params().SetCurrentSeason(1);
    for (const auto* levelId : {"cs0101", "cs0102", "cs0103", "cs0104"})
        Solve(1, levelId);
    const auto& shop = Game.Get<economy::ShopParams>();
    data::ShopSaveData wallet;
    // Four levels are solved, so the next one has index 4, counted from zero. A wallet holding
    // exactly its price is enough, and one coin less is not.
    wallet.UserCoins = shop.GetLevelPrice(1, 1, 4);
    EXPECT_TRUE(Params().IsExistsAvailableLevel(shop, wallet));
    --wallet.UserCoins;
    EXPECT_FALSE(Params().IsExistsAvailableLevel(shop, wallet));
}

TEST_F(CasesTest, TheBoardSelectsThePositionAfterTheSolvedCountAndNumbersItsClues)
{
    Levels levels;
    for (int index = 0; index < 10; ++index)
        levels.push_back("l" + std::to_string(index));
    StartWith({Chapter(1, 0, {}, levels)});
    CasesCluesMenu board(Stored(), Game.Get<data::ILevelsSaveData>(), Params());

    using enum CasesCluesMenu::CasesClueType;
    // Each step adds its levels to those solved earlier, so the last one completes all ten. With
    // only l1 solved the count is 1, so position 1 is selected although it is already passed. Once
    // everything is solved the next index stays at 9, the last position, while nothing is selected
    // or marked.
    const struct {
        Levels Solved;
        std::vector<int> Types;
        int Next;
        int Selected;
        int Marked;
        const char* Progress;
    } cases[] = {
        {{}, {Available, Unavailable, Unavailable, Unavailable}, 0, 0, 0, "0/10"},
        // Solved out of order: the count, not the position, chooses the clue.
        {{"l1"}, {Available, Passed, Available, Unavailable}, 1, 1, 1, "1/10"},
        {{"l0"}, {Passed, Passed, Available, Unavailable}, 2, 2, 2, "2/10"},
        {{levels.begin() + 2, levels.end()}, {Passed, Passed, Passed, Passed}, 9, -1, -1, "10/10"},
    };
    for (const auto& step : cases) {
        SCOPED_TRACE(step.Progress);
        for (const auto& levelId : step.Solved)
            Solve(1, levelId);
        board.UpdateData(Params().Chapter(1, 1), "");

        std::vector<int> types;
        for (const auto& clue : board.Clues()->Rows() | std::views::take(4))
            types.push_back(clue.Type);
        EXPECT_EQ(types, step.Types);
        EXPECT_EQ(board.NextLevelIndex(), step.Next);
        EXPECT_EQ(board.Selected(), step.Selected);
        EXPECT_EQ(board.Marked(), step.Marked);
        EXPECT_EQ(board.Progress(), step.Progress);
        EXPECT_EQ(board.IsOpenedLastClue(), step.Selected == -1);
    }

    const auto& clues = board.Clues()->Rows();
    EXPECT_EQ((std::vector{clues[0].Number, clues[8].Number, clues[9].Number}),
              (std::vector<QString>{"01", "09", "10"}));
    // After the first clue in the middle, odd indexes hang on the left and even ones on the right,
    // 360 apart. Index 9 is eight steps below index 1: 915 + 8 * 360 = 3795.
    EXPECT_EQ((std::vector{clues[0].Pin, clues[1].Pin, clues[2].Pin, clues[9].Pin}),
              (std::vector{QPoint(0, 337), QPoint(-264, 915), QPoint(264, 1275), QPoint(-264, 3795)}));
    EXPECT_EQ(board.Height(), 4595);
    board.SelectClue(3);
    EXPECT_EQ(board.Level(), "l3") << "A solved clue can be played again";
}

TEST(CasesDialogue, ASpeakerStaysOnUntilTheSpeakerOrTheSideChanges)
{
    support::VirtualTime time;
    CasesDialogsAnimationMenu scene;
    const auto phrase = [](const char* actor, const char* position, const char* id) {
        return CasesPhraseData{actor, "", id, position, "idle"};
    };
    const auto said = [&scene] { return scene.property("phraseTerm").toString(); };
    scene.Reset();
    scene.ShowNextPhrase({phrase("detective", "left", "one")});
    time.Step(1);
    ASSERT_EQ(said(), "cases/phrase/one");

    // Each line is judged against the one before it. The same speaker on the same side changes
    // words after 0.3 seconds with the figure in place. A new speaker or side takes 0.6, as the
    // old figure leaves first. After the narrator there is no figure to remove, so 0.3 is enough
    // again.
    const struct {
        CasesPhraseData Phrase;
        double Wait;
        bool KeepsFigure;
    } lines[] = {
        {phrase("detective", "left", "two"), 0.3, true},   {phrase("rovo", "left", "three"), 0.6, false},
        {phrase("rovo", "right", "four"), 0.6, false},     {phrase("narrator", "none", "five"), 0.6, false},
        {phrase("detective", "right", "six"), 0.3, false},
    };
    for (const auto& line : lines) {
        SCOPED_TRACE(line.Phrase.phraseId);
        const auto before = said();
        scene.ShowNextPhrase({line.Phrase});
        // Stops 0.05 seconds short of the change, where the old words must still stand. The next
        // step of 0.1 lands just past it, so the moment is pinned from both sides.
        time.Step(line.Wait - 0.05);
        EXPECT_EQ(said(), before);
        EXPECT_EQ(scene.Figure()->IsShown(), line.KeepsFigure);

        time.Step(0.1);
        EXPECT_EQ(said().toStdString(), "cases/phrase/" + line.Phrase.phraseId);
        EXPECT_EQ(scene.property("narrated").toBool(), line.Phrase.position == "none");
        EXPECT_FALSE(scene.Page()->IsInteractive()) << "Next waits for the words";
        time.Step(0.4);
        EXPECT_TRUE(scene.Page()->IsInteractive());
        EXPECT_EQ(scene.Figure()->IsShown(), line.Phrase.position != "none");
    }

    // The same closing phrase is shown before and after a level. Only the one before it may start
    // the level, and neither offers Skip.
    for (const bool isAfterLevel : {false, true}) {
        scene.ShowNextPhrase({phrase("detective", "right", "last"), true, isAfterLevel});
        time.Step(1);
        EXPECT_EQ(scene.property("startsLevel").toBool(), !isAfterLevel);
        EXPECT_FALSE(scene.Skip()->IsShown());
    }
}

// Keeps the chapters that the game itself loads, so a failure here points at the shipped content
// and not at a test's own data.
class ShippedSeason : public CasesTest {
protected:
    ShippedSeason()
    {
        support::StartAtMenu(Game);
        Params().SetCurrentSeason(1);
    }

    // Because of the fallback, equal texts are taken as a missing translation. A term that is
    // rightly spelled alike in both languages would fail too.
    void ExpectTerm(const std::string& term)
    {
        const auto& texts = Game.Get<platform::Localization>();
        EXPECT_TRUE(texts.HasTerm(term)) << term;
        // An untranslated term falls back to English.
        EXPECT_NE(texts.Text(term, "English"), texts.Text(term, "Russian")) << term;
    }

    static void ExpectArt(const QString& art)
    {
        EXPECT_TRUE(platform::assets::Exists("art/" + art.toStdString() + ".svg")) << art.toStdString();
    }

    void ExpectSpeakable(const std::vector<CasesPhraseData>& phrases)
    {
        // Returns from this helper when the list is empty, which keeps back() below from reading a
        // phrase that is not there.
        ASSERT_FALSE(phrases.empty());
        EXPECT_EQ(phrases.back().dependentTask, "") << "Only the last entry turns Next into Play";
        for (const auto& phrase : phrases) {
            ExpectTerm("cases/phrase/" + phrase.phraseId);
            ExpectTerm("cases/actors/" + phrase.actor);
            // The narrator's position is none and needs no figure. For the others the art name has
            // to end with the phrase's state.
            EXPECT_TRUE(phrase.position == "none" || FigureArt(phrase).endsWith(phrase.state.c_str()))
                << phrase.phraseId;
            // The field holds level ids separated by commas. Skipping empty parts means that a
            // phrase without any gives no rounds of the loop.
            for (const auto& levelId : QString::fromStdString(phrase.dependentTask).split(',', Qt::SkipEmptyParts))
                EXPECT_TRUE(Params().GetChapterByLevelId(1, levelId.toStdString())) << phrase.phraseId;
        }
    }
};

TEST_F(ShippedSeason, HasTheShapeThatTheMapDraws)
{
    const auto& chapters = Params().GetSeasonChapters(1);
    const auto& root = *Params().GetFirstChapter(1);
    EXPECT_TRUE(root.chapter_id == 1 && root.is_unlocked && root.chapter_side == CasesChapterData::Centre);
    for (const auto& chapter : chapters) {
        std::vector<int> sides;
        for (const auto* child : Params().GetChildrenChapter(1, chapter.chapter_id))
            sides.push_back(child->chapter_side);
        // Compares addresses, so the loop must go on taking chapters by reference. The finale has
        // to be the last in the list, and every other chapter must unlock something.
        EXPECT_EQ(sides.empty(), &chapter == &chapters.back()) << "Only the finale unlocks nothing";
        // A lone child may stand on any side, but two must come as left, then right. Three or more
        // children always fail.
        EXPECT_TRUE(sides.size() < 2 || sides == std::vector({CasesChapterData::Left, CasesChapterData::Right}));
    }
}

TEST_F(ShippedSeason, HasEveryLevelPriceTermAndPicture)
{
    ExpectTerm("cases/seasons/1");
    ExpectArt("cases/cover");
    ExpectArt("cases/intro");
    for (const auto& chapter : Params().GetSeasonChapters(1)) {
        ExpectTerm(ChapterTitleTerm(Params(), chapter.chapter_id).toStdString());
        ExpectArt(PlaceArt(chapter.chapter_id));
        // The index counts along with the level ids and goes up only in the GetClueSprite call, so
        // the price check before it still sees the current position.
        for (int index = 0; const auto& levelId : chapter.task_sequence) {
            SCOPED_TRACE(levelId);
            EXPECT_GE(Game.Get<data::ILevelMapWrapper>().GetLevelIndex(contracts::Difficulty::Cases, levelId), 0);
            // A price of INT_MAX is treated as no price at all.
            EXPECT_LT(Game.Get<economy::ShopParams>().GetLevelPrice(1, chapter.chapter_id, index), INT_MAX);
            const auto clue = GetClueSprite(Params(), chapter.chapter_id, index++);
            ExpectArt(clue.Art);
            ExpectTerm(clue.CaptionTerm.toStdString());
            ExpectSpeakable(Params().GetStartPhrases(levelId));
            ExpectSpeakable(Params().GetFinishPhrases(levelId));
        }
    }
}

}
}
