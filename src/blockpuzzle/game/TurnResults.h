/*
 * Plain records that pass the outcome of one stage of a turn to the next, and the totals of a
 * finished run to its listeners.
 */
#pragma once

#include "blockpuzzle/game/Coord.h"

#include <cstdint>

namespace blockpuzzle {

struct ShapePlacementResult {
    // An empty set stands for a piece that found no place.
    bool IsPlaced() const { return !OccupiedCoords.empty(); }

    Coords OccupiedCoords = {};
};

struct ClearLinesResult {
    // A crossing row and column count as 2, although their shared cell is in `ClearedCoords` only
    // once.
    int LinesAssembled() const { return RowsAssembled + ColumnsAssembled + SquaresAssembled; }

    int RowsAssembled = 0;
    int ColumnsAssembled = 0;
    int SquaresAssembled = 0;
    Coords ClearedCoords = {};
};

struct ScoreCalculationResult {
    bool operator==(const ScoreCalculationResult&) const = default;

    std::uint64_t Score = 0;
    int Streak = 0;
    int Combo = 0;  ///< The lines completed, when there are two or more.
};

struct AttemptResult {
    std::uint64_t EarnedScore = 0;
    std::uint64_t EarnedKeys = 0;
};

}
