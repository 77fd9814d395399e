/*
 * Plays the block puzzle with real touches. A move is found by asking the board's rules, carried
 * out by dragging the shape from its home, and ended by waiting until input is on again. Hover
 * must come before Drop, which releases at the point Hover stored.
 */
#include "support/BlockPlayer.h"

#include "blockpuzzle/views/Board.h"
#include "blockpuzzle/views/BoardSpace.h"
#include "blockpuzzle/views/Roster.h"
#include "platform/InputSwitch.h"

#include <QQuickItem>

namespace support {

using namespace blockpuzzle;

void BlockPlayer::Hover(Move move)
{
    const auto& board = _game.WaitFor("blocks/board");
    // Board positions count cells with y upwards, while the canvas has y downwards, so y is
    // flipped about the board's centre.
    const auto onCanvas = [center = _game.CentreOf(board), cell = board.width() / BoardState::Size](QPointF position) {
        constexpr double Middle = BoardState::Size / 2.0;
        return center + QPointF(position.x() - Middle, Middle - position.y()) * cell;
    };
    const auto& shape = _game.Get<Roster>().At(move.Slot);
    // A held shape floats above the finger, so the finger aims lower by that lift.
    _finger = onCanvas(BoundingBoxCenter(shape.GetCoords()) + QPointF(move.Corner.X, move.Corner.Y - shape.Lift()));
    _game.Press(onCanvas(shape.Home()));
    _game.MoveTo(_finger);
    _game.Step(0.25);
}

void BlockPlayer::Drop()
{
    _game.Release(_finger);
}

void BlockPlayer::Play(Move move)
{
    Hover(move);
    Drop();
    WaitForInput();
}

void BlockPlayer::WaitForInput()
{
    _game.WaitUntil([this] { return _game.Get<platform::InputSwitch>().IsOn(); }, "input");
}

std::optional<BlockPlayer::Move> BlockPlayer::FindMove()
{
    for (int slot = 0; slot < Roster::ShapeCount; ++slot) {
        const auto& cells = _game.Get<Roster>().At(slot).GetCoords();
        // A slot without cells is skipped.
        for (int index = 0; index < BoardState::CellCount && !cells.empty(); ++index) {
            if (_game.Get<Board>().State().CanPlace(cells, BoardState::CoordAt(index)))
                return Move{slot, BoardState::CoordAt(index)};
        }
    }
    return std::nullopt;
}

void BlockPlayer::PlayTutorialSteps()
{
    for (int step = 0; step < 3; ++step) {
        _game.WaitUntil([this] { return FindMove().has_value(); }, "the tutorial's piece");
        Play(*FindMove());
    }
    _game.WaitFor("blocks/tutorial/complete_title");
}

void BlockPlayer::PassTutorial()
{
    PlayTutorialSteps();
    _game.Tap("common/play");
    _game.WaitUntilGone("blocks/tutorial/complete_title");
}

void BlockPlayer::PlayUntilStuck()
{
    constexpr int MostMoves = 1000;
    // Move 1000 is still played; if another is possible after it, the run is given up.
    for (int moves = 0; const auto move = FindMove(); ++moves) {
        if (moves == MostMoves)
            throw std::runtime_error("The run does not end");
        Play(*move);
    }
}

}
