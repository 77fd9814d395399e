#pragma once

#include "blockpuzzle/game/BoardState.h"
#include "blockpuzzle/game/ShapePattern.h"

namespace blockpuzzle {

/// A board whose only vacant cells are the marked ones, and the piece that fills them.
struct TutorialStep {
    ShapePattern Piece() const { return {{Marked.begin(), Marked.end()}}; }

    std::string Literal;  ///< Its name for analytics.
    double Delay = 0;     ///< Seconds without input before it.
    BoardState Board;
    Coords Marked;
};

/// A column, a row, and then both at once or, in square mode, a square.
std::vector<TutorialStep> TutorialSequence(bool squareMode);

}
