#pragma once

#include "data/saves/SaveDataModel.h"

namespace data {

/// The passed levels, and the counters of the level being played.
class ILevelsSaveData {
public:
    virtual ~ILevelsSaveData() = default;

    virtual const std::vector<std::string>& PassedLevels() const = 0;
    virtual bool IsLevelPassed(const std::string& levelId) const = 0;
    /// Empty before the first win.
    virtual std::string GetLastPassedLevel(Difficulty difficulty) const = 0;
    virtual bool IsAllLevelsWasCompleted(Difficulty difficulty) const = 0;
    virtual int GetCountCompletedLevels(Difficulty difficulty) const = 0;
    bool IsEnoughCompletedLevels(Difficulty difficulty, int needCompletedLevels) const
    {
        return GetCountCompletedLevels(difficulty) >= needCompletedLevels;
    }
    virtual StringToIntTuple LevelRestarts() const = 0;
    virtual StringToIntTuple LevelRevives() const = 0;

    // Stored by the next write, whoever makes it
    virtual void SetLevelPassed(const std::string& levelId) = 0;
    virtual void SetLastPassedLevel(Difficulty difficulty, const std::string& levelId) = 0;
    /// Fills in the level numbers of a document from before they were kept.
    virtual void UpdateLevelNumbers() = 0;
    /// Fills in the passed levels of a document from before they were kept.
    virtual void InitSavedLevelsOldUsers() = 0;

    // Each writes the document
    virtual void IncrementLevelRestarts(const std::string& levelId) = 0;
    virtual void IncrementLevelRevives(const std::string& levelId) = 0;
    /// Clears the counters and the current mode's snapshot.
    virtual void ClearLevelRelatedData() = 0;
    /// Clears the counters and every snapshot but the daily challenge's.
    virtual void ClearLevelAllData() = 0;
};

}
