/*
 * Keeps three fixed slots below the board and fills them from a stored run or with random pieces.
 * `Refresh` tries the stored pieces first and then `RefillAsync`, which acts just on an empty
 * roster. After either, `UpdatePlayable` checks each piece against the board, so the board must
 * hold its state before the roster is refreshed. A running tutorial suspends refills, and a store
 * request writes the slots back to the attempt.
 */
#include "blockpuzzle/views/Roster.h"

#include "blockpuzzle/game/InputLocks.h"
#include "blockpuzzle/game/ShapePatternProvider.h"
#include "blockpuzzle/persistence/BlockPuzzleAttempt.h"
#include "blockpuzzle/tutorial/Tutorial.h"
#include "blockpuzzle/views/Board.h"

namespace blockpuzzle {

using namespace platform;

namespace {

constexpr QPointF Center{BoardState::Size / 2.0, -2.05};
constexpr double ShapeSpacing = 3.05;

// Centres the row under the board: slots 0, 1 and 2 lie at -3.05, 0 and 3.05 from the middle.
QPointF CalculateShapePosition(int slot)
{
    return Center + QPointF(ShapeSpacing * (slot - (Roster::ShapeCount - 1) / 2.0), 0);
}

}

Roster::Roster(Board& board, ShapePatternProvider& provider, BlockPuzzleAttempt& attempt, InputLocks& input,
               Container& container)
    : _board(board), _shapePatternProvider(provider), _attempt(attempt), _input(input)
{
    for (int slot = 0; slot < ShapeCount; ++slot)
        _shapes[slot] = container.Create<Shape>(CalculateShapePosition(slot));
    _scope.Listen(attempt.StoreRequested, [this] { OnStoreAttemptRequested(); });
    _scope.Listen(Tutorial::Started, [this] { _suspendRefreshForTutorial = true; });
    _scope.Listen(Tutorial::Cancelled, [this] { _suspendRefreshForTutorial = false; });
    _scope.Listen(Tutorial::Ended, [this] {
        // Lowered before the refill, which would otherwise give up at its first check. `Cancelled`
        // lowers it too but asks for no pieces.
        _suspendRefreshForTutorial = false;
        _appearing.Run(RefillAsync());
    });
}

bool Roster::IsEmpty() const
{
    return std::ranges::all_of(_shapes, &Shape::IsEmpty);
}

bool Roster::HasPlayableShape() const
{
    // Relies on the last `UpdatePlayable`. Empty slots are ruled out separately, as their flag
    // says nothing about a piece.
    return std::ranges::any_of(_shapes, [](const auto& shape) { return !shape->IsEmpty() && shape->IsPlayable(); });
}

void Roster::Refresh()
{
    Clear();
    if (const auto& stored = _attempt.GetRosterState())
        ApplyState(*stored);
    // Does nothing if the stored run supplied a piece; otherwise it deals new ones.
    _appearing.Run(RefillAsync());
}

void Roster::ApplyState(const RosterState& state)
{
    Clear();
    // Surplus stored slots are ignored, and missing ones stay empty.
    for (int slot = 0; slot < std::min(ShapeCount, static_cast<int>(state.Shapes.size())); ++slot) {
        if (const auto& cells = state.Shapes[slot])
            At(slot).AssignPattern({*cells});
    }
    UpdatePlayable();
    _appearing.Run(HoldInputWhileAppearing());
}

Routine Roster::RefillAsync()
{
    if (_suspendRefreshForTutorial || !IsEmpty())
        co_return;
    for (const auto& shape : _shapes)
        shape->AssignPattern(_shapePatternProvider.GetRandomShapePattern());
    // `AssignPattern` leaves the playable flag as the slot's last piece had it, so it must be set
    // anew.
    UpdatePlayable();
    co_await Seconds(Shape::PopInSeconds);
}

void Roster::UpdatePlayable()
{
    for (const auto& shape : _shapes)
        shape->SetPlayable(_board.HasAvailableSpaceFor(*shape));
}

void Roster::Clear()
{
    // Ends a pop-in wait still under way before the slots are emptied.
    _appearing.Clear();
    for (const auto& shape : _shapes)
        shape->Clear();
}

Routine Roster::HoldInputWhileAppearing()
{
    // Lives in the coroutine and so keeps input locked until the wait ends.
    const InputLocks::Lock lock(_input);
    co_await Seconds(Shape::PopInSeconds);
}

void Roster::OnStoreAttemptRequested()
{
    RosterState state;
    for (const auto& shape : _shapes) {
        // Adds an entry for an empty slot too, so the others return to their own places.
        auto& cells = state.Shapes.emplace_back();
        if (!shape->IsEmpty())
            cells.emplace(shape->GetCoords().begin(), shape->GetCoords().end());
    }
    // An empty roster is stored as none, which makes the next `Refresh` deal new pieces.
    _attempt.SetRosterState(IsEmpty() ? std::nullopt : std::optional(state));
}

}
