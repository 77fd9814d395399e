/*
 * Checks that a save survives restarts, older formats, damaged text and a killed process. Start
 * loads the document from the preference store and merges in the old save.json when there is one,
 * so a test puts its text or file in place first and starts afterwards. The results are read back
 * through the save interfaces or directly from Document().
 */
#include "data/DataFixture.h"
#include "data/StoredDocument.h"

#include <csignal>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace data {

class SaveServiceTest : public DataFixture {
protected:
    std::filesystem::path OldFile() { return Device.DataFolder() / "save.json"; }

    // Runs in the forked child. A byte on the pipe tells the parent that Start is done; then each
    // round brings coins, list length and advert count into step, so a whole save has all three
    // agreeing. At 901 coins the list holds 1 entry, so the text shrinks as well as grows.
    [[noreturn]] void SaveUntilKilled(int readyPipe)
    {
        Start();
        std::ignore = write(readyPipe, "!", 1);
        for (;;) {
            Document().shopSaveData.AddCoins(1);
            Document().passedLevels.assign(Document().shopSaveData.UserCoins % 900, "level");
            Common().IncrementAdsViewed();
        }
    }
};

TEST_F(SaveServiceTest, WritesBackAStoredDocumentByteForByte)
{
    SaveDataModel document;
    document.Overlay(StoredDocument);
    EXPECT_EQ(document.ToText(), StoredDocument);
}

TEST_F(SaveServiceTest, CountsSessionsAndNotesAReturnAfterAWholeDay)
{
    EXPECT_EQ(Common().SessionCount(), 1);
    EXPECT_TRUE(Common().Inited());
    EXPECT_THAT(Analytics.Calls, ElementsAre("session_start"));
    // The gap counts from the session before, not from the first: two steps of 23 hours make 46,
    // yet just the 24-hour gap is a return.
    for (const auto& [hours, returned] : {std::pair{23, false}, {23, false}, {24, true}}) {
        World.Date = World.Date.AddHours(hours);
        Start();
        EXPECT_EQ(Document().dayOneRetentionSent, returned);
    }
    EXPECT_EQ(Common().SessionCount(), 4);
}

TEST_F(SaveServiceTest, FillsInWhatAnOldDocumentLacks)
{
    // Missing and null entries take defaults and the unknown key is passed over. Easy progress 2
    // yields level number 3 and two passed levels, and the session count stays at the largest int
    // instead of overflowing.
    StartFrom(R"({"Map Progress": {"Easy": 2}, "Hints": null, "Retired": [1], "Session Count": 2147483647})");
    Levels().InitSavedLevelsOldUsers();

    EXPECT_EQ(Progress().MapProgress().size(), 6u);
    EXPECT_EQ(Common().MapLevelNumbers().at(Easy), 3);
    EXPECT_EQ(Get<IHintSaveData>().HintsRevealCell(), 3);
    EXPECT_EQ(Common().SessionCount(), 2147483647);
    EXPECT_THAT(Levels().PassedLevels(), ElementsAre("a", "b"));
}

TEST_F(SaveServiceTest, KeepsUnreadableTextAsideAndStartsAnew)
{
    // A cut text, a wrong type, a number out of range and nesting deep enough to exhaust a
    // recursive parser. The second holds a good Ads Viewed of 9 before the bad part, so 0 shows
    // that nothing half-read stays.
    for (const std::string& text : {std::string(StoredDocument, 700), std::string(R"({"Ads Viewed": 9, "Hints": [1]})"),
                                    std::string(R"({"Ads Viewed": 1e40})"), std::string(100'000, '[')}) {
        StartFrom(text);
        EXPECT_EQ(Store().GetString("save_data_unreadable"), text);
        EXPECT_EQ(Common().SessionCount(), 1);
        EXPECT_EQ(Document().adsViewed, 0);
    }
}

TEST_F(SaveServiceTest, MergesTheOldFileOnlyOnce)
{
    std::ofstream(OldFile()) << StoredDocument;
    Start();
    EXPECT_EQ(Common().GetShopSaveData().UserCoins, 125);

    Common().GetShopSaveData().AddCoins(50);
    Common().Save();
    Start();
    EXPECT_EQ(Common().GetShopSaveData().UserCoins, 175);

    Store().SetString("save_data", "{");
    Store().Flush();
    Start();
    EXPECT_EQ(Common().GetShopSaveData().UserCoins, 125) << "the file still rescues a lost document";
}

TEST_F(SaveServiceTest, FoldsTheLesserDocumentIntoTheGreater)
{
    Common().SkipDifficulty(Easy);
    Common().SkipDifficulty(Normal);
    CaseRecords().CreateSeason(1);
    Levels().SetLevelPassed("d");
    Levels().SetLevelPassed("a");
    Get<IDetectiveSaveData>().StoreData(1, 4);
    Document().detectiveStoryCurrentEventData = {3, {}, "2024-02-01T00:00:00"};
    Common().Save();
    std::ofstream(OldFile()) << StoredDocument;
    // The played save is the greater, so its 3 hints stand against the file's 5. Story progress
    // merges by event: 4 beats 2 for event 1, and 7 comes in for event 3. Sessions take the larger
    // count, 7, and add this start.
    Start();

    EXPECT_EQ(Get<IHintSaveData>().HintsRevealCell(), 3);
    EXPECT_EQ(Progress().MapProgress().at(Tutorial), 1);
    EXPECT_EQ(Progress().MapProgress().at(Easy), 3);
    EXPECT_THAT(Levels().PassedLevels(), ElementsAre("d", "a", "f"));
    EXPECT_EQ(Document().detective_story_events_progress, (OrderedMap<int, int>{{1, 4}, {3, 7}}));
    EXPECT_EQ(Document().detectiveStoryCurrentEventData.CountMadeProlongations, 1);
    EXPECT_TRUE(CaseRecords().IsCompletedLevel(1, "a"));
    EXPECT_EQ(Common().SessionCount(), 8);
}

TEST_F(SaveServiceTest, PrefersTheFileOnATie)
{
    Common().SkipDifficulty(Tutorial);
    std::ofstream(OldFile()) << R"({"Ads Viewed": 9})";
    Start();
    EXPECT_EQ(Document().adsViewed, 9);
    EXPECT_TRUE(Common().TutorialsFinished());
}

TEST_F(SaveServiceTest, ClearForgetsEverything)
{
    std::ofstream(OldFile()) << StoredDocument;
    Start();
    Get<Preferences>().ToggleSound();
    Get<ISaveService>().Clear();

    // Were the old file left in place, a later start could bring its progress back.
    EXPECT_FALSE(std::filesystem::exists(OldFile()));
    EXPECT_FALSE(Store().HasKey("save_data"));
    EXPECT_FALSE(Get<Preferences>().MuteSound());
    EXPECT_EQ(Progress().TotalMapProgress(), 0);
    EXPECT_EQ(Get<IHintSaveData>().HintsRevealCell(), 3);
}

TEST_F(SaveServiceTest, ComesBackWholeAfterAKillAtAnyMoment)
{
    platform::Random random(7);
    for (int round = 1; round <= 20; ++round) {
        Stop();
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            SaveUntilKilled(ready[1]);
        // With the parent's own writing end closed, the read also ends if the child dies before it
        // is ready.
        close(ready[1]);
        char mark;
        std::ignore = read(ready[0], &mark, 1);
        close(ready[0]);
        usleep(random.Range(0, 20'000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        Start();
        // One session comes from the fixture and two from each round, the child's and the
        // parent's: 3 after the first round.
        ASSERT_EQ(Common().SessionCount(), 1 + 2 * round);
        ASSERT_EQ(Document().adsViewed, Document().shopSaveData.UserCoins);
        ASSERT_EQ(std::ssize(Document().passedLevels), Document().adsViewed % 900);
    }
    EXPECT_GT(Document().adsViewed, 0);
}

}
