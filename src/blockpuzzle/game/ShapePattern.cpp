/*
 * Measures a piece's cells from their smallest column and row, to judge its size and to shift it
 * to the origin.
 */
#include "blockpuzzle/game/ShapePattern.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace blockpuzzle {

Coord ShapePattern::Min() const
{
    // Without cells both stay at the int maximum, so emptiness needs its own check in `IsUsable`.
    Coord min{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
    for (const auto cell : Cells)
        min = {std::min(min.X, cell.X), std::min(min.Y, cell.Y)};
    return min;
}

bool ShapePattern::IsUsable() const
{
    // Cells come from outside and may lie further apart than an int can tell.
    const auto isNear = [min = Min()](Coord cell) {
        // An offset of 4 passes and 5 does not, so a piece spans at most five cells.
        return std::int64_t{cell.X} - min.X < MaxSize && std::int64_t{cell.Y} - min.Y < MaxSize;
    };
    return !Cells.empty() && std::ranges::all_of(Cells, isNear);
}

Coords ShapePattern::Normalized() const
{
    Coords normalized;
    // Cells {2, 7} and {3, 6} have the minimum {2, 6} and become {0, 1} and {1, 0}.
    for (const auto min = Min(); const auto cell : Cells)
        normalized.insert(cell - min);
    return normalized;
}

}
