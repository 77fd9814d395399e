/*
 * Offers the play of a level in terms of board coordinates, translating them to cells and names
 * and leaving solving and losing to the board functions. Cells are looked up in the current state
 * at each call, so coordinates may be kept where references might not last.
 */
#include "support/PuzzlePlayer.h"

#include "contracts/IMainMediator.h"
#include "data/config/Preferences.h"
#include "platform/InputSwitch.h"
#include "puzzle/session/GameState.h"
#include "support/BoardPlayer.h"

namespace support {

using puzzle::GameState;

std::string PuzzlePlayer::LevelId()
{
    return _game.Get<GameState>().LevelData().Id;
}

void PuzzlePlayer::WaitForLevel()
{
    _game.WaitUntil(
        [this] {
            return !GameState::IsFinished() && _game.Get<contracts::IMainMediator>().IsInActiveGameplay() &&
                   !_game.Get<GameState>().CellBlocks().empty() && _game.Get<platform::InputSwitch>().IsOn();
        },
        "a level");
    _game.Step(0.5);
}

QString PuzzlePlayer::CellName(QPoint cell)
{
    return CellAt(_game, cell).Name();
}

std::vector<QPoint> PuzzlePlayer::TrueCells()
{
    std::vector<QPoint> cells;
    for (const auto* cell : DecidingCells(_game))
        cells.push_back(cell->GlobalCoords());
    return cells;
}

QPoint PuzzlePlayer::Beside(QPoint cell)
{
    const int size = _game.Get<GameState>().LevelData().EntitiesCount;
    // The division finds the block's first column and the remainder wraps within it. With size 4,
    // column 7 gives 4 + 0 = 4.
    return {cell.x() / size * size + (cell.x() + 1) % size, cell.y()};
}

void PuzzlePlayer::Check(QPoint cell)
{
    _game.Tap(CellName(cell));
    // Without limited mistakes a check takes a second tap.
    if (!_game.Get<data::Preferences>().LimitMistakes())
        _game.Tap(CellName(cell));
}

void PuzzlePlayer::Solve()
{
    SolveLevel(_game);
}

void PuzzlePlayer::Lose()
{
    LoseLevel(_game);
}

}
