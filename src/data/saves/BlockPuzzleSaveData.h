#pragma once

#include "data/Types.h"
#include "data/saves/LevelProgressData.h"

namespace platform {
class Random;
}

namespace data {

using contracts::BlockPuzzleChapterState;

/// A chapter of the catalogue.
struct BlockPuzzleChapterData {
    void Describe(auto& field)
    {
        field("keys", keys);
        field("image", image);
        field("levels", levels);
    }

    int keys = 0;
    std::string image = {};
    int levels = 0;
};

/// A story of the catalogue.
struct BlockPuzzleStorieData {
    void Describe(auto& field)
    {
        field("number", number);
        field("title", title);
        field("chapters", chapters);
    }

    int number = 0;
    std::string title = {};
    std::vector<BlockPuzzleChapterData> chapters = {};
};

struct BlockPuzzleSaveChapterData {
    void Describe(auto& field)
    {
        field("Number", Number);
        field("Levels Total", LevelsTotal);
        field("Levels Completed", LevelsCompleted);
        field("Keys Need", KeysNeed);
        field("Status", Status);
    }

    int Number = 0;  ///< Its position in the story, from 1.
    int LevelsTotal = 0;
    int LevelsCompleted = 0;
    int KeysNeed = 0;
    BlockPuzzleChapterState Status = BlockPuzzleChapterState::NotEnoughKeys;
};

struct BlockPuzzleSaveStoryData {
    void Describe(auto& field)
    {
        field("Number", Number);
        field("Chapters", Chapters);
        field("IsDefault", IsDefault);
    }

    int Number = 0;
    std::vector<BlockPuzzleSaveChapterData> Chapters = {};
    bool IsDefault = false;  ///< False for a story that repeats one of the catalogue.
};

struct BlockPuzzlePlayData {
    bool operator==(const BlockPuzzlePlayData&) const = default;

    int StoryNumber = 0;
    int ChapterNumber = 0;
    int LevelsCompleted = 0;
};

/// The chapters that keys buy. They are bought and played in map order, story after story.
/// Operations change only the record; the caller saves.
struct BlockPuzzleSaveData {
    bool IsExistsStory(int number) const;
    void AddStory(const BlockPuzzleStorieData& story, bool isDefault);
    /// Takes over prices and lengths. A stored chapter that the catalogue has lost stays as it is.
    void UpdateStory(const BlockPuzzleStorieData& story);
    /// After a change of catalogue: levels beyond a chapter's new length flow into the next.
    void UpdateStoriesStates();

    /// Buys chapters while the keys last, and returns how many it spent.
    int TrySpendKeys(int keys);
    /// Whether these keys would buy a chapter that can be played at once.
    bool CanOpenNewChapter(int keys) const;
    void CompleteLevel();
    /// A developer's cheat.
    void CompleteCurrentChapter();

    std::optional<BlockPuzzlePlayData> GetDataForPlayLevel() const;
    std::optional<BlockPuzzlePlayData> GetDataLastCompletedOrPlayLevel() const;
    int LevelsCompleted() const;
    /// Where the open chapter, else the last completed one, stands: from 1, and 0 when there is neither.
    int GetLastOpenedCumulativeStorieNumber() const;
    int GetLastOpenedChapterNumber() const;
    /// The story and chapter indices of the first chapter still to buy, or (-1, -1).
    std::pair<int, int> GetNearChapterWithKeys() const;
    int GetAvailableStoryIndex() const;

    /// A catalogue story to repeat: not the last one played, unless there is no other. 0 for an empty map.
    int GenerateNewCustomStoryNumber(platform::Random& random) const;
    bool IsLastDefaultStory() const { return !Map.empty() && Map.back().IsDefault; }
    const BlockPuzzleSaveChapterData* GetLastChapter() const;

    bool IsCompletedFirstChapter() const;
    bool IsCompletedSecondChapter() const;
    bool CanShowTutorialSecondChapter() const;
    bool CanShowTutorialThirdChapter() const;

    void Describe(auto& field)
    {
        field("Setted Disabled Status", SettedDisabledStatus);
        field("Disabled", Disabled);
        field("Map", Map);
        field("Progress Data", ProgressData);
        field("Tutorial Chapter Showed", TutorialFirstChapterShowed);
        field("Tutorial Second Chapter Showed", TutorialSecondChapterShowed);
        field("Tutorial Third Chapter Showed", TutorialThirdChapterShowed);
        field("Tutorial Button Play Showed", TutorialButtonPlayShowed);
        field("Total Levels Completed", TotalLevelsCompleted);
        field("Sent Levels Events D0", SentLevelsEventsD0);
        field("Sent Levels Events D7", SentLevelsEventsD7);
        field("Total Keys Gained", TotalKeysGained);
        field("Sent Keys Events D0", SentKeysEventsD0);
        field("Sent Keys Events D7", SentKeysEventsD7);
        field("LevelsCompleted", LevelsCompleted());
        field("CanShowTutorialSecondChapter", CanShowTutorialSecondChapter());
        field("CanShowTutorialThirdChapter", CanShowTutorialThirdChapter());
        field("IsCompletedFirstChapter", IsCompletedFirstChapter());
    }

    bool SettedDisabledStatus = false;
    bool Disabled = false;
    std::vector<BlockPuzzleSaveStoryData> Map;
    std::optional<LevelProgressData> ProgressData;
    bool TutorialFirstChapterShowed = false;
    bool TutorialSecondChapterShowed = false;
    bool TutorialThirdChapterShowed = false;
    bool TutorialButtonPlayShowed = false;
    int TotalLevelsCompleted = 0;  ///< Finished runs of the mini-game.
    std::vector<int> SentLevelsEventsD0;
    std::vector<int> SentLevelsEventsD7;
    int TotalKeysGained = 0;
    std::vector<int> SentKeysEventsD0;
    std::vector<int> SentKeysEventsD7;
};

}
