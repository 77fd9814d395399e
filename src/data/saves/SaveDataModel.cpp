/*
 * Gives a new save document its starting values, turns it into JSON text and back, and keeps
 * passed levels free of empty and repeated ids.
 */
#include "data/saves/SaveDataModel.h"

#include "data/saves/Records.h"
#include "platform/Json.h"

namespace data {

// After "a" with count 2, another "a" gives 3, while "b" gives 1.
void StringToIntTuple::Increment(const std::optional<std::string>& levelId)
{
    *this = {levelId, LevelId == levelId ? SaturatingAdd(Count, 1) : 1};
}

SaveDataModel::SaveDataModel()
    : hints{{BoosterType::RevealCell, 0}, {BoosterType::ClearMistakes, 0}, {BoosterType::Skip, 0}}
{
    using enum Difficulty;
    // The index starts at 0 and the shown number at 1, which `UpdateLevelNumbers` also reads as
    // not filled in.
    for (const auto difficulty : {Tutorial, Easy, Normal, Hard, Insane, Sequence}) {
        mapProgress[difficulty] = 0;
        mapLevelNumbers[difficulty] = 1;
    }
    for (const auto difficulty : MainDifficulties)
        allLevelsWasCompleted[difficulty] = NotAllCompleted;
}

void SaveDataModel::Overlay(std::string_view text)
{
    platform::json::Overlay(text, *this);
}

std::string SaveDataModel::ToText() const
{
    return platform::json::Write(*this, platform::json::Indented);
}

bool SaveDataModel::IsLevelPassed(const std::string& id) const
{
    return std::ranges::find(passedLevels, id) != passedLevels.end();
}

void SaveDataModel::AddPassedLevel(const std::string& id)
{
    if (!id.empty() && !IsLevelPassed(id))
        passedLevels.push_back(id);
}

}
