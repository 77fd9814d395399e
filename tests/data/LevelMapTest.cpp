/*
 * Checks how the level library, the level map and saved progress together decide which level a
 * player gets. The library turns JSON into levels by id, the map lists those ids by difficulty
 * with their languages, and progress and the current language narrow the choice. Start with a JSON
 * text puts another map in force before the checks on it.
 */
#include "data/DataFixture.h"
#include "data/levels/GameModeResolver.h"
#include "data/levels/TutorialMap.h"

namespace data {

using LevelMapTest = DataFixture;

TEST_F(LevelMapTest, LibraryTakesBase64AndRefusesDuplicates)
{
    LevelLibrary library;
    library.Parse(R"([{"id": "x-2", "solution": ["AgAB", [1, 0, 2]]}])");
    EXPECT_THAT(library.GetLevel("x-2").Solution, ElementsAre(ElementsAre(2, 0, 1), ElementsAre(1, 0, 2)));
    EXPECT_EQ(library.GetLevel("x-2").Term("_STORY"), "levels/x_STORY");
    EXPECT_ANY_THROW(library.Parse(R"([{"id": "x"}, {"id": "x"}])"));
    // The text with the duplicate is refused as a whole, so not even its first x is left behind.
    EXPECT_ANY_THROW(library.GetLevel("x"));
}

TEST_F(LevelMapTest, SkipsPassedLevelsThenOtherLanguages)
{
    // Entries alternate between id and languages. Of the five ids a, b and c count; the one the
    // library lacks and the trailing d without languages are dropped.
    Start(R"({"easy": ["a","all", "unknown","all", "b","de,ru", "c","fr,en", "d"], "daily": ["a","ru"]})");
    Levels().SetLevelPassed("a");

    EXPECT_EQ(Map().LevelCount(Easy), 3);
    EXPECT_EQ(Map().LevelCountLocale(Easy, "Italian"), 1);
    EXPECT_EQ(Map().GetLevelAt(Easy, 0).Id, "c");
    EXPECT_EQ(Map().GetLevelAt(Daily, 0).Id, "a");
    EXPECT_EQ(Map().GetLevelIndex(Easy, "c", false), 1);
    EXPECT_EQ(Map().GetLevelIndex(Easy, "f", true), 3);
    Get<platform::Localization>().SetLanguage("Russian");
    EXPECT_EQ(Map().GetLevelAt(Easy, 0).Id, "b");
}

TEST_F(LevelMapTest, ALevelOfTwoSectionsFollowsBothOrders)
{
    Start(R"({"sequence": ["a","all"], "insane": ["b","all", "a","all"]})");
    // Level a is first in sequence and second in insane: its difficulty comes from the former, its
    // location, counted from 0, from the latter.
    EXPECT_EQ(Map().GetLevelDifficulty("a"), Sequence);
    EXPECT_EQ(Map().GetLevelLocation("a"), 1);
}

TEST_F(LevelMapTest, CurrentLevelIsTheSnapshotsUnlessItLeftTheMap)
{
    Mark(Easy, "c");
    EXPECT_EQ(Map().GetCurrentLevel(Easy).Id, "c");
    Start(R"({"easy": ["a","all", "b","all"]})");
    EXPECT_EQ(Map().GetCurrentLevel(Easy).Id, "a");
}

TEST_F(LevelMapTest, RunningOutNeverRepeatsTheLastWin)
{
    Common().SkipDifficulty(Easy);
    Levels().SetLastPassedLevel(Easy, "c");
    std::set<std::string> picked;
    // With Easy finished the level is drawn at random, so 50 draws make it practically certain
    // that both a and b turn up.
    for (int i = 0; i < 50; ++i)
        picked.insert(Map().GetCurrentLevel(Easy).Id);
    EXPECT_THAT(picked, ElementsAre("a", "b"));
}

TEST_F(LevelMapTest, OffersTheNextUnfinishedDifficulty)
{
    for (const auto& [finished, next] : {std::pair{Normal, Easy}, {Easy, Hard}, {Hard, Insane}}) {
        Common().SkipDifficulty(finished);
        EXPECT_EQ(Map().GetNextDifficulty(Easy), next);
    }
    Get<platform::Localization>().SetLanguage("Russian");
    EXPECT_EQ(Map().GetNextDifficulty(Easy), Hard);
}

TEST_F(LevelMapTest, CopesWithEmptyAndAbsentSections)
{
    Start(R"({"tutorial": [], "easy": []})");
    EXPECT_TRUE(Map().IsPassedLastTutorial());
    EXPECT_THROW(Map().GetLevelAt(Easy, 0), std::out_of_range);
    // An absent section counts as -1 and an empty one as 0, but skipping the absent one must store
    // 0 as its progress.
    EXPECT_EQ(Map().LevelCount(Hard), -1);
    Common().SkipDifficulty(Hard);
    EXPECT_EQ(Progress().MapProgress().at(Hard), 0);

    EXPECT_ANY_THROW(Map().ParseData(SmallMap, "["));
    // The failed parse leaves the earlier map, with its empty easy section, in force.
    EXPECT_EQ(Map().LevelCount(Easy), 0);
}

TEST_F(LevelMapTest, ALevelAsksTheMapWhetherItIsATutorialAndReadsItsStoryInEnglish)
{
    EXPECT_TRUE(Get<LevelLibrary>().GetLevel("f").IsTutorial());
    EXPECT_FALSE(Get<LevelLibrary>().GetLevel("a").IsTutorial());
    Start(R"({"easy": ["a","all"]})");
    EXPECT_THROW(Get<LevelLibrary>().GetLevel("f").IsTutorial(), std::out_of_range);

    auto& localization = Get<platform::Localization>();
    localization.SetLanguage("Russian");
    LevelData level;
    level.Id = "tu0001-2";
    EXPECT_TRUE(level.StoryInEnglish(localization).startsWith("Your first case!"));
}

TEST_F(LevelMapTest, ReadsDifficultyWordsInAnyCaseAndTutorialsByTheRulesInForce)
{
    for (const auto& [word, difficulty] : {std::pair{"DS", Stories}, {"Dc", Daily}, {"cases", Cases}, {"daily", Easy}})
        EXPECT_EQ(DifficultyConverter::GetDifficultyByString(word), difficulty) << word;

    auto& tutorials = Get<TutorialMap>();
    tutorials.Load();
    Get<Preferences>().SetLimitMistakes(true);
    const auto& limited = tutorials.GetSequence("tu0001");
    Get<Preferences>().SetLimitMistakes(false);
    // The first sequence is held across the switch, so it has to keep the steps of its own rules.
    EXPECT_NE(limited.Steps, tutorials.GetSequence("tu0001").Steps);

    Get<Preferences>().SetLimitMistakes(true);
    EXPECT_THAT([&] { tutorials.GetSequence("a"); }, testing::ThrowsMessage<std::out_of_range>(testing::StrEq(
                                                         R"(Tutorial for level with id "a" not found)")));
}

}
