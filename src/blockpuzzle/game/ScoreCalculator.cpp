/*
 * Scores a move from its cells and completed lines, and keeps the streak of clearing moves between
 * calls.
 */
#include "blockpuzzle/game/ScoreCalculator.h"

#include "blockpuzzle/game/BoardState.h"

namespace blockpuzzle {

ScoreCalculationResult ScoreCalculator::Calculate(const ShapePlacementResult& placement, const ClearLinesResult& clear)
{
    // A refused placement leaves the streak as it was.
    if (!placement.IsPlaced())
        return {};
    const int lines = clear.LinesAssembled();
    const int combo = lines >= 2 ? lines : 0;
    _streak = lines > 0 ? _streak + 1 : 0;
    // With a multiplier of 5, 4 cells and 2 lines give 4 + 18 + 10 = 32.
    const auto score = placement.OccupiedCoords.size() + static_cast<std::size_t>(lines) * BoardState::Size +
                       _config.ComboScoreMultiplier * combo;
    return {score, _streak, combo};
}

}
