/*
 * Holds the whole save document as plain structs. Each struct's `Describe` hands its stored names
 * and members to a visitor, so JSON reading and writing share one list. A new document starts from
 * the defaults given here and in the constructor, and a stored text is then laid over it. The
 * accessors change the members directly, and nothing is stored until the save service writes.
 */
#pragma once

#include "data/saves/BlockPuzzleSaveData.h"
#include "data/saves/CasesStoreData.h"
#include "data/saves/ShopSaveData.h"

namespace data {

/// How often something happened on the level being played.
struct StringToIntTuple {
    /// Another level starts the count afresh.
    void Increment(const std::optional<std::string>& levelId);

    bool operator==(const StringToIntTuple&) const = default;

    void Describe(auto& field)
    {
        // These strings are the keys in existing saves, so changing one would lose the stored
        // value.
        field("Level Id", LevelId);
        field("Count", Count);
    }

    // Starts as a real string rather than an empty optional, so it differs from a missing id.
    std::optional<std::string> LevelId = "none";
    int Count = 0;
};

// The record of the one current story event. Its start is stored as text and parsed at each call
// of `StartTime`, which the merge uses to find the later of two records.
struct DetectiveStoriesCurrentEventData {
    /// The minimum date when there is none, or it cannot be read.
    DateTime StartTime() const { return DateTime::ParseSortable(StartDate.value_or("")).value_or(DateTime()); }

    bool operator==(const DetectiveStoriesCurrentEventData&) const = default;

    void Describe(auto& field)
    {
        field("Current event id", Id);
        field("Current event status", Status);
        field("Current event start date", StartDate);
        field("Count made prolongations", CountMadeProlongations);
        field("Is Showed Extend Dialog", IsShowedExtendDialog);
    }

    // Stays 0 in a new document, so two new documents match here, but their equal start times
    // leave the record unchanged in a merge.
    int Id = 0;
    contracts::DetectiveStoriesEventStatus Status = {};
    std::optional<std::string> StartDate = {};  ///< Local time, in the sortable form.
    int CountMadeProlongations = 0;
    bool IsShowedExtendDialog = false;
};

// One day's level and whether it was passed. It is stored under the names of a pair, which must
// stay although the members are called something else.
struct DailyLevel {
    void Describe(auto& field)
    {
        field("Item1", LevelId);
        field("Item2", Passed);
    }

    std::string LevelId;
    bool Passed = false;
};

// The daily challenge record. Both collections may be absent, which differs from being empty, so
// check them before use.
struct DailyChallengesData {
    void Describe(auto& field)
    {
        field("First date", FirstDate);
        field("Levels", Levels);
        field("Months with rewards", MonthsWithRewards);
        field("Saved date level", SavedDateLevel);
    }

    DateTime FirstDate;
    std::optional<OrderedMap<DateTime, DailyLevel>> Levels;
    std::optional<std::vector<DateTime>> MonthsWithRewards;
    // Set along with the snapshot and put back to the default date when that is cleared.
    DateTime SavedDateLevel;  ///< The calendar day of the daily snapshot.
};

/// All of the player's lasting progress. Names and order are those of saves already on players' devices.
struct SaveDataModel {
    // Cannot be mistaken for a level count, which is never negative.
    static constexpr int NotAllCompleted = -1;

    /// A new document, with no boosters yet.
    SaveDataModel();

    /// Lays a stored text over this document. Throws, and changes nothing, when it cannot be read.
    void Overlay(std::string_view text);
    // The counterpart of `Overlay`, written with indentation.
    std::string ToText() const;

    // Searches the list from the front, so the cost grows with the number of passed levels.
    bool IsLevelPassed(const std::string& id) const;
    // Ignores an empty id and one that is already there, so it may be called again for the same
    // level.
    void AddPassedLevel(const std::string& id);

    // A new member needs a line here too, or it is neither written nor read back. Several keys
    // differ from their member names, so take the key from this list.
    void Describe(auto& field)
    {
        field("Last Session Date", lastSessionDate);
        field("Session Count", sessionCount);
        field("Day One Retention Sent", dayOneRetentionSent);
        field("Ads Viewed", adsViewed);
        field("Limit Mistakes", limitMistakes);
        field("Map Progress", mapProgress);
        field("Map Level Numbers", mapLevelNumbers);
        field("Play Time Day 0", playTimeDay0);
        field("All Levels Was Completed", allLevelsWasCompleted);
        field("Levels Passed", passedLevels);
        field("Last Passed Levels", lastPassedLevels);
        field("Opened Normal During Selector Lock", openedNormalDuringSelectorLock);
        field("Opened Hard During Selector Lock", openedHardDuringSelectorLock);
        field("Opened Insane During Selector Lock", openedInsaneDuringSelectorLock);
        field("Hints", hints);
        // Four of the modes have their snapshot at this level. That of a case level is stored
        // inside the cases data.
        field("Level Progress", levelProgressData);
        field("Level Progress Daily Challenge", levelProgressDataDailyChallenge);
        field("Level Progress Detective Stories", levelProgressDataDetectiveStories);
        field("Level Progress Block Puzzle", levelProgressDataBlockPuzzle);
        field("Detective Story Current Event Data", detectiveStoryCurrentEventData);
        field("Detective Story Events Progress", detective_story_events_progress);
        field("Detective Story Launches Count", detective_story_launches_count);
        field("Detective Story Is Showed Start Popup", isShowedStartPopupDetectiveStory);
        field("Show Count Detective Stories Start Popup", showCountDetectiveStoriesStartPopup);
        field("Show Count Detective Stories Add Time Popup", showCountDetectiveStoriesAddTimePopup);
        field("Show Count Detective Stories Screen", showCountDetectiveStoriesScreen);
        field("Show Count Cases Start Popup", showCountCasesStartPopup);
        field("Cases Is Showed Start Popup", isShowedStartPopupCases);
        field("Cases Data", casesData);
        field("Daily Challenges Is Showed Start Popup", isShowedStartPopupDailyChallenges);
        field("Daily Challenges Data", dailyChallengesData);
        field("Level Restarts", levelRestarts);
        field("Level Revives", levelRevives);
        field("Boosters Used", boostersUsed);
        field("Last Date Showed Update Popup", lastDateShowedUpdatePopup);
        field("Show Count Update Popup", showCountUpdatePopup);
        field("Last Showed App Open Ad Date", lastShowedAppOpenAdDate);
        field("Block Puzzle Save Data", blockPuzzleSaveData);
        field("Shop Save Data", shopSaveData);
    }

    DateTime lastSessionDate;
    int sessionCount = 0;
    bool dayOneRetentionSent = false;
    int adsViewed = 0;
    bool limitMistakes = false;
    // Winning index 4 for the first time stores 5. Replaying an earlier level leaves it alone.
    OrderedMap<Difficulty, int> mapProgress;            ///< The index of the next level.
    // Raised by one for a new win rather than worked out from the index, so the two can drift
    // apart.
    OrderedMap<Difficulty, int> mapLevelNumbers;        ///< The number shown for the next level.
    int playTimeDay0 = 0;                               ///< In seconds.
    // Holds -1 until then, and again once the player gets past the stored count on a longer map.
    OrderedMap<Difficulty, int> allLevelsWasCompleted;  ///< The level count when the end was reached.
    // Add through `AddPassedLevel`, which keeps out repeats.
    std::vector<std::string> passedLevels;
    OrderedMap<Difficulty, std::string> lastPassedLevels;
    bool openedNormalDuringSelectorLock = false;
    bool openedHardDuringSelectorLock = false;
    bool openedInsaneDuringSelectorLock = false;
    // A new document has entries of 0 for three types.
    OrderedMap<BoosterType, int> hints;
    // Empty when no board is kept for that mode, as with the three below.
    std::optional<LevelProgressData> levelProgressData;
    std::optional<LevelProgressData> levelProgressDataDailyChallenge;
    std::optional<LevelProgressData> levelProgressDataDetectiveStories;
    std::optional<LevelProgressData> levelProgressDataBlockPuzzle;
    DetectiveStoriesCurrentEventData detectiveStoryCurrentEventData;
    // A merge keeps the larger value for each event.
    OrderedMap<int, int> detective_story_events_progress;  ///< Event id to next level.
    OrderedMap<int, int> detective_story_launches_count;
    bool isShowedStartPopupDetectiveStory = false;
    int showCountDetectiveStoriesStartPopup = 0;
    int showCountDetectiveStoriesAddTimePopup = 0;
    int showCountDetectiveStoriesScreen = 0;
    int showCountCasesStartPopup = 0;
    bool isShowedStartPopupCases = false;
    CasesStoreData casesData;
    bool isShowedStartPopupDailyChallenges = false;
    DailyChallengesData dailyChallengesData;
    // This and the next two remember one level each, so counting on another level discards the
    // earlier count. All three are reset together.
    StringToIntTuple levelRestarts;
    StringToIntTuple levelRevives;
    StringToIntTuple boostersUsed;
    DateTime lastDateShowedUpdatePopup;
    OrderedMap<std::string, int> showCountUpdatePopup;  ///< By application version.
    DateTime lastShowedAppOpenAdDate;
    // A merge leaves this and the shop data alone, so they come from the document being merged
    // into.
    BlockPuzzleSaveData blockPuzzleSaveData;
    ShopSaveData shopSaveData;
};

}
