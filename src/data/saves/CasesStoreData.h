/*
 * Holds the plain records of the case campaign as a tree in which seasons own their chapters by
 * value and chapters own their levels. `Describe` in each record hands the members, each with a
 * text name, to a callable supplied by the caller. A member left out of `Describe` stays unseen by
 * such a callable.
 */
#pragma once

#include "data/Types.h"
#include "data/saves/LevelProgressData.h"

namespace data {

struct CasesStoreLevelData {
    void Describe(auto& field)
    {
        field("Id", Id);
        field("Is Completed", IsCompleted);
        field("Progress Data", ProgressData);
    }

    /* `CasesSaveData` builds this record by position, as id and then completion, so the order of
       the members matters. */
    std::string Id;
    bool IsCompleted = false;
    std::optional<LevelProgressData> ProgressData = {};
};

struct CasesStoreChapterData {
    void Describe(auto& field)
    {
        field("Id", Id);
        field("Is Unlocked", IsUnlocked);
        field("Levels", Levels);
    }

    /* Also built by position, as id and then lock state. Swapping these two would still compile,
       since `int` and `bool` convert into each other. */
    int Id = 0;
    bool IsUnlocked = false;
    std::vector<CasesStoreLevelData> Levels = {};
};

struct CasesStoreSeasonData {
    void Describe(auto& field)
    {
        field("Id", Id);
        field("Is Unlocked", IsUnlocked);
        field("Last Started Level", LastStartedLevel);
        field("Chapters", Chapters);
        field("Recently Played Chapter Id", RecentlyPlayedChapterId);
    }

    int Id = 0;
    bool IsUnlocked = false;
    /* Has no value until a level is started. */
    std::optional<std::string> LastStartedLevel = {};
    std::vector<CasesStoreChapterData> Chapters = {};
    int RecentlyPlayedChapterId = 0;
};

struct CasesStoreData {
    void Describe(auto& field)
    {
        field("Seasons", Seasons);
        field("Last Date Showed Start Popup", LastDateShowedStartPopup);
        field("Last Date Showed Start Popup New Levels", LastDateShowedStartPopupNewLevels);
        field("Last Visit Cases", LastVisitCases);
    }

    std::vector<CasesStoreSeasonData> Seasons;
    DateTime LastDateShowedStartPopup;
    DateTime LastDateShowedStartPopupNewLevels;
    DateTime LastVisitCases;
};

}
