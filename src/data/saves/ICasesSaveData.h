#pragma once

#include "data/saves/CasesStoreData.h"

namespace data {

/// The records of the case campaign. A season or chapter that is not stored reads as locked and unplayed, and a change
/// to it is dropped. Changes write the document unless they say otherwise.
class ICasesSaveData {
public:
    virtual ~ICasesSaveData() = default;

    virtual CasesStoreData& CasesData() = 0;
    virtual CasesStoreChapterData* GetChapter(int seasonId, int chapterId) = 0;
    /// Null when the chapter is not stored. Throws when it is, but lacks the level.
    virtual CasesStoreLevelData* GetLevel(int seasonId, int chapterId, const std::string& levelId) = 0;

    virtual bool IsCompletedLevel(int seasonId, const std::string& levelId) const = 0;
    virtual bool IsUnlockedChapter(int seasonId, int chapterId) const = 0;
    virtual int GetAmountCompletedLevelsInSeason(int seasonId) const = 0;
    virtual int GetAmountCompletedLevelsInChapter(int seasonId, int chapterId) const = 0;
    virtual bool IsEnabledByCompletedLevels(int needCompletedLevels) const = 0;

    virtual void CreateSeason(int seasonId) = 0;
    /// Stores the chapters and levels that the content has gained since the season was stored.
    virtual void AddMissingRecords(int seasonId) = 0;
    /// Completes a level of the current chapter, and opens the chapters that waited for it.
    virtual void SavePassedLevel(const std::string& levelId) = 0;
    /// Completes a whole chapter, without writing.
    virtual void SkipCasesChapter(int seasonId, int caseId) = 0;

    /// Empty when there is none.
    virtual std::string GetLastStartedLevel(int seasonId) const = 0;
    virtual void SaveLastStartedLevel(int seasonId, const std::string& levelId, bool save) = 0;
    virtual int GetRecentlyPlayedChapterId(int seasonId) const = 0;
    virtual void SaveRecentlyPlayedChapterId(int seasonId, int chapterId) = 0;

    virtual bool IsShowedStartPopup() const = 0;
    virtual DateTime LastShowedStartPopupDate() const = 0;
    /// Also notes the time.
    virtual void StoreShowedStartPopup(bool flag) = 0;
    virtual DateTime LastShowedStartPopupNewLevelsDate() const = 0;
    virtual void StoreLastShowedStartPopupNewLevels(DateTime date) = 0;
    virtual DateTime LastVisitCases() const = 0;
    virtual void StoreLastVisitCases(DateTime date) = 0;
    virtual int ShowCountStartPopup() const = 0;
    virtual void IncreaseShowCountStartPopup() = 0;
    virtual void SetShowCountStartPopup(int value) = 0;
};

}
