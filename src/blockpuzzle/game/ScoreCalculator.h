#pragma once

#include "blockpuzzle/game/BlockPuzzleConfig.h"
#include "blockpuzzle/game/TurnResults.h"

namespace blockpuzzle {

/// Scores moves. The streak is only announced and earns nothing; it is not stored, and carries over to the next run.
class ScoreCalculator {
public:
    explicit ScoreCalculator(const BlockPuzzleConfig& config) : _config(config) {}

    ScoreCalculationResult Calculate(const ShapePlacementResult& placement, const ClearLinesResult& clear);

private:
    const BlockPuzzleConfig& _config;
    int _streak = 0;
};

}
