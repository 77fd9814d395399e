#pragma once

#include "blockpuzzle/persistence/RosterState.h"
#include "blockpuzzle/views/Shape.h"

#include <array>

namespace platform {
class Container;
}

namespace blockpuzzle {

class BlockPuzzleAttempt;
class Board;
class InputLocks;
class ShapePatternProvider;

/// The pieces on offer below the board. New ones come only when all have been played.
class Roster {
public:
    static constexpr int ShapeCount = 3;

    Roster(Board& board, ShapePatternProvider& provider, BlockPuzzleAttempt& attempt, InputLocks& input,
           platform::Container& container);

    Shape& At(int slot) const { return *_shapes.at(slot); }
    bool IsEmpty() const;
    bool HasPlayableShape() const;

    /// Offers the stored run's pieces, or new ones.
    void Refresh();
    /// Input is off while the pieces pop in.
    void ApplyState(const RosterState& state);
    platform::Routine RefillAsync();
    /// Greys the pieces that fit nowhere and wakes the others.
    void UpdatePlayable();
    void Clear();

private:
    platform::Routine HoldInputWhileAppearing();
    void OnStoreAttemptRequested();

    Board& _board;
    ShapePatternProvider& _shapePatternProvider;
    BlockPuzzleAttempt& _attempt;
    InputLocks& _input;
    std::array<std::unique_ptr<Shape>, ShapeCount> _shapes;
    bool _suspendRefreshForTutorial = false;
    platform::Scope _appearing;
    platform::Scope _scope;
};

}
