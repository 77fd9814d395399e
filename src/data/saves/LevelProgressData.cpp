/*
 * Tells whether a stored board's level is still on the map and whether any cell is marked.
 */
#include "data/saves/LevelProgressData.h"

#include "data/levels/ILevelMapWrapper.h"

#include <ranges>

namespace data {

bool LevelProgressData::IsValidSelf() const
{
    return LevelMap && LevelMap->HasLevel(Id);
}

bool LevelProgressData::HasContent() const
{
    return std::ranges::any_of(State | std::views::join, [](int cell) { return cell != 0; });
}

}
