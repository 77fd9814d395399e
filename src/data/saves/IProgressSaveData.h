#pragma once

#include "contracts/Payloads.h"
#include "data/Types.h"
#include "data/saves/LevelProgressData.h"
#include "platform/Event.h"

namespace data {

/// How far each difficulty has been played, and the one snapshot that each game mode keeps.
class IProgressSaveData {
public:
    virtual ~IProgressSaveData() = default;

    virtual const OrderedMap<Difficulty, int>& MapProgress() const = 0;
    virtual int TotalMapProgress() const = 0;
    /// The level count when the end of a main difficulty was reached, or -1.
    virtual int GetIndexNewLevelInDifficulty(Difficulty difficulty) const = 0;
    /// Records a won level, or steps back before it, and writes.
    virtual void DoProgress(contracts::LevelLocation levelLocation, bool rollback = false) = 0;
    virtual void DoPrecedingProgressForCheatMenu(contracts::LevelLocation levelLocation) = 0;

    /// For `Cases`, that of the current case level. It may name a level that has left the map: see `IsValidSelf`.
    virtual std::optional<LevelProgressData> GetProgressData(GameMode gameMode) const = 0;
    bool HasProgressData(GameMode gameMode) const { return GetProgressData(gameMode).has_value(); }
    /// A daily challenge does not count.
    virtual bool HasAnyProgressData() const = 0;

    /// Asks for the board in play and writes it under the selected difficulty's mode. An untouched one clears the slot.
    virtual void StoreLevelProgress() = 0;
    /// Clears the snapshot of that difficulty's mode, and writes.
    virtual void ClearLevelProgress(Difficulty difficulty) = 0;
    /// Clears the snapshot of the selected difficulty's mode.
    virtual void ClearLevelProgress(bool save) = 0;

    platform::Requester<std::optional<LevelProgressData>> LevelProgressRequester;
};

}
