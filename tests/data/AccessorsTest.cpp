/*
 * Drives the save-data interfaces through the container that DataLayer builds and checks what they
 * record: level progress, board snapshots, boosters, story events, case chapters and the wallet.
 * Tests set up state through one interface and often read the effect through another, since the
 * interfaces share one save. A second Start() in a test rebuilds the container and store on the
 * same folder, so what is read afterwards has been through storage. Changes to World take effect
 * at once, without a restart.
 */
#include "contracts/CalendarSelection.h"
#include "data/DataFixture.h"

namespace data {

using AccessorsTest = DataFixture;

TEST_F(AccessorsTest, WinsMoveProgressAndLevelNumbers)
{
    // A win sets progress to index + 1 (0 gives 1, 2 gives 3) and a rollback to index - 1 (3 gives
    // 2). The level number moves by one instead, so skipping index 1 still gives 3, and winning
    // index 0 again changes nothing. CompletedAt stays -1 until the last of SmallMap's three easy
    // levels is won, and the rollback leaves it at 3.
    const struct {
        int Index;
        bool Rollback;
        int Progress, Number, CompletedAt;
    } steps[] = {{0, false, 1, 2, -1}, {0, false, 1, 2, -1}, {2, false, 3, 3, 3}, {3, true, 2, 2, 3}};
    for (const auto& step : steps) {
        Progress().DoProgress({Easy, step.Index}, step.Rollback);
        EXPECT_EQ(Progress().MapProgress().at(Easy), step.Progress);
        EXPECT_EQ(Common().MapLevelNumbers().at(Easy), step.Number);
        EXPECT_EQ(Progress().GetIndexNewLevelInDifficulty(Easy), step.CompletedAt);
    }

    // With five easy levels, a win at index 3 still leaves "e" to play. Starting records calls of
    // its own, so the list is emptied before the win.
    Start(R"({"easy": ["a","all", "b","all", "c","all", "d","all", "e","all"]})");
    Analytics.Calls.clear();
    Progress().DoProgress({Easy, 3});
    EXPECT_FALSE(Levels().IsAllLevelsWasCompleted(Easy));
    EXPECT_THAT(Analytics.Calls, ElementsAre("level_N_finished", "ua_finish_level"));
}

TEST_F(AccessorsTest, ChapterWinsStandInForEasyProgress)
{
    Common().SkipDifficulty(Easy);
    Common().SetGameCustomMode(contracts::GameCustomMode::ROVOV_IRIDU);
    // The story has one chapter that costs 0 keys and holds 5 levels; one of them is won, and Easy
    // then reads 1 with no easy level played.
    Common().GetBlockPuzzleSaveData().AddStory({1, "", {{0, "", 5}}}, true);
    Common().GetBlockPuzzleSaveData().CompleteLevel();
    Progress().DoProgress({BlockPuzzle, 0});
    EXPECT_EQ(Progress().MapProgress().at(Easy), 1);

    Progress().DoProgress({BlockPuzzle, 1}, true);
    EXPECT_FALSE(Common().MapLevelNumbers().contains(BlockPuzzle));
}

TEST_F(AccessorsTest, EachModeKeepsItsOwnSnapshot)
{
    CaseRecords().CreateSeason(1);
    World.CaseLevel = "b";
    // The chosen day differs from World.Date (1 March), so the later check on SavedDateLevel shows
    // that the chosen day is kept, not the current one.
    contracts::CalendarSelection::SelectedDate = DateTime(2024, 2, 9);
    const std::tuple<Difficulty, GameMode, std::string> slots[] = {{Hard, GameMode::Casual, "e"},
                                                                   {Daily, GameMode::DailyChallenge, "a"},
                                                                   {Stories, GameMode::DetectiveStory, "c"},
                                                                   {Cases, GameMode::Cases, "b"},
                                                                   {BlockPuzzle, GameMode::BlockPuzzle, "d"}};
    for (const auto& [difficulty, mode, id] : slots)
        Mark(difficulty, id);
    // Reopens the save, so the five ids below are read back from storage rather than from live
    // objects. They differ, so a slot shared by two modes would show up as a wrong id.
    Start();
    for (const auto& [difficulty, mode, id] : slots)
        EXPECT_EQ(Progress().GetProgressData(mode).value().Id, id);

    // HasAnyProgressData leaves the daily challenge out: it is false after the toggle although the
    // daily board and its day survive. A board whose only cell is 0 then counts as no progress,
    // which is why Mark gets 0.
    Get<Preferences>().ToggleGameplay();
    EXPECT_FALSE(Progress().HasAnyProgressData());
    EXPECT_EQ(Common().GetDailyChallengesData().SavedDateLevel, DateTime(2024, 2, 9));
    EXPECT_TRUE(Progress().HasProgressData(GameMode::DailyChallenge));
    Mark(Daily, "a", 0);
    EXPECT_FALSE(Progress().HasProgressData(GameMode::DailyChallenge));
}

TEST_F(AccessorsTest, RulesToggleWhileAChapterIsOpenWithoutALevel)
{
    // World.CaseLevel is left empty here, so season 1, chapter 1 is current with no level chosen.
    // The toggle must get by without looking that level up, because GetLevel throws for an empty
    // id, as the last line shows.
    CaseRecords().CreateSeason(1);
    Common().SetSelectedDifficulty(Normal);
    Get<Preferences>().ToggleGameplay();

    EXPECT_TRUE(Document().limitMistakes);
    EXPECT_EQ(Common().SelectedDifficulty(), Normal);
    EXPECT_THROW(CaseRecords().GetLevel(1, 1, ""), std::out_of_range);
}

TEST_F(AccessorsTest, BoostersAreCountedAnnouncedAndKept)
{
    auto& hints = Get<IHintSaveData>();
    std::vector<BoosterType> announced;
    const auto listener = hints.HintsAmountChanged.Subscribe([&](auto type) { announced.push_back(type); });
    const auto level = hints.LevelIDRequester.Subscribe([] { return "a"; });

    // One grant and three uses give two announcements, none of them for ReviveLevel, which also
    // cannot be granted: that throws.
    hints.GrantHints(BoosterType::RevealCell, 3, false);
    for (const auto type : {BoosterType::RevealCell, BoosterType::ReviveLevel, BoosterType::Skip})
        hints.UseHint(type);
    EXPECT_THROW(hints.GrantHints(BoosterType::ReviveLevel, 1, true), std::out_of_range);
    EXPECT_THAT(announced, ElementsAre(BoosterType::RevealCell, BoosterType::Skip));

    // Start() replaces the container, so the accessor is resolved again instead of using the old
    // reference. RevealCell had 3 to begin with: 3 + 3 granted - 1 used = 5. Skip had none and
    // goes to -1, as a use does not stop at zero. Two of the three uses count for level "a", and a
    // different level id starts the count again at 1.
    Start();
    EXPECT_EQ(Get<IHintSaveData>().HintsRevealCell(), 5);
    EXPECT_EQ(Get<IHintSaveData>().HintsSkip(), -1);
    EXPECT_EQ(Common().BoostersUsed(), (StringToIntTuple{"a", 2}));
    Common().IncrementBoostersUsed("b");
    EXPECT_EQ(Common().BoostersUsed(), (StringToIntTuple{"b", 1}));
}

TEST_F(AccessorsTest, AStoryEventGoesThroughItsLife)
{
    using enum contracts::DetectiveStoriesEventStatus;
    using Record = DetectiveStoriesCurrentEventData;
    auto& events = Get<IDetectiveSaveData>();

    events.StartEvent(5);
    events.StoreData(5, 7);
    // The dialog a day later leaves the stored time at the event's start; ExtendEvent is what
    // moves it to 2 March and raises the extension count to 1.
    World.Date = World.Date.AddDays(1);
    events.ShowExtendEventDialog(5);
    EXPECT_EQ(events.CurrentEventData(), (Record{5, EndPhase, "2024-03-01T10:00:00", 0, true}));
    events.ExtendEvent(5);
    events.FinishEvent(5);
    EXPECT_EQ(events.CurrentEventData(), (Record{5, Finished, "2024-03-02T10:00:00", 1, false}));
    EXPECT_EQ(Levels().GetCountCompletedLevels(Stories), 7);

    // A stored board is needed to show that closing drops it. Closing also zeroes the event's
    // progress, which was 7, but keeps the last date; neither the dialog nor the closing reports
    // to analytics.
    Mark(Stories, "a");
    events.CloseEvent(5);
    EXPECT_EQ(events.CurrentEventData(), (Record{0, None, "2024-03-02T10:00:00", 0, false}));
    EXPECT_EQ(events.EventsProgress().at(5), 0);
    EXPECT_FALSE(Progress().HasAnyProgressData());
    EXPECT_THAT(Analytics.Calls,
                ElementsAre("session_start", "ds_start_new_event", "ds_extended", "ds_event_completed"));
}

TEST_F(AccessorsTest, ACaseChapterOpensWhenAllItWaitsForIsSolved)
{
    Levels().SetLevelPassed("a");
    // In the outline that World gives, chapter 2 waits for "a" and "b", so "a" alone must not open
    // it.
    CaseRecords().CreateSeason(1);
    CaseRecords().SavePassedLevel("a");
    EXPECT_FALSE(CaseRecords().IsUnlockedChapter(1, 2));
    CaseRecords().SavePassedLevel("b");
    EXPECT_TRUE(CaseRecords().IsUnlockedChapter(1, 2));

    // Skipping passes the chapter's only level, "c", which makes three case levels with "a" and
    // "b". Season 2 was never created, and asking for its count gives 0 rather than an error.
    CaseRecords().SkipCasesChapter(1, 2);
    EXPECT_TRUE(Levels().IsLevelPassed("c"));
    EXPECT_EQ(Levels().GetCountCompletedLevels(Cases), 3);
    EXPECT_EQ(CaseRecords().GetAmountCompletedLevelsInSeason(2), 0);
}

TEST_F(AccessorsTest, TheWalletRefusesNonsenseAndCountsPurchasesByDay)
{
    ShopSaveData wallet;
    wallet.AddCoins(10);
    // Negative amounts and a spend above the balance leave the 10 coins alone. Adding the largest
    // int to them stops at that value instead of overflowing.
    wallet.AddCoins(-1);
    wallet.SpendCoins(11);
    wallet.SpendCoins(-1);
    EXPECT_EQ(wallet.UserCoins, 10);
    wallet.AddCoins(2147483647);
    EXPECT_EQ(wallet.UserCoins, 2147483647);

    // World.Date is 10:00, so 13 hours later is 23:00 on the same day (count 2), while 14 hours
    // later is midnight of the next, where the daily count restarts at 1. The total goes on to 3.
    for (const auto& [hours, today] : {std::pair{0, 1}, {13, 2}, {14, 1}}) {
        wallet.AddBoughtPurchase("free", World.Date.AddHours(hours));
        EXPECT_EQ(wallet.CountBoughtStoreItemsDaily.at("free").Count, today);
    }
    EXPECT_EQ(wallet.CountBoughtStoreItems.at("free"), 3);
}

}
