#include "support/PuzzlePlayer.h"

#include "contracts/IMainMediator.h"
#include "data/config/Preferences.h"
#include "platform/InputSwitch.h"
#include "platform/Localization.h"
#include "puzzle/board/CellBlock.h"
#include "puzzle/session/GameState.h"

#include <fmt/format.h>

namespace support {

using puzzle::GameState;

namespace {

bool IsInPlay()
{
    return !GameState::IsFinished();
}

bool IsChecked(const GameState& state, QPoint position)
{
    for (const auto& block : state.CellBlocks()) {
        for (const auto* cell : block->Cells()) {
            if (cell->GlobalCoords() == position)
                return cell->IsChecked();
        }
    }
    return false;
}

}

std::string PuzzlePlayer::LevelId()
{
    return _game.Get<GameState>().LevelData().Id;
}

void PuzzlePlayer::WaitForLevel()
{
    _game.WaitUntil(
        [this] {
            return IsInPlay() && _game.Get<contracts::IMainMediator>().IsInActiveGameplay() &&
                   !_game.Get<GameState>().CellBlocks().empty() && _game.Get<platform::InputSwitch>().IsOn();
        },
        "a level");
    _game.Step(0.5);
}

QString PuzzlePlayer::CellName(QPoint cell)
{
    const auto& level = _game.Get<GameState>().LevelData();
    const int size = level.EntitiesCount;
    const auto title = [&](int category, int position) {
        return _game.Get<platform::Localization>().Text(
            level.Term(fmt::format("_CATEGORY_{}_ELEMENT_{}", category, position % size + 1)));
    };
    const int band = cell.y() / size;
    return title(band == 0 ? 1 : level.CategoriesCount - band + 1, cell.y()) + " / " +
           title(cell.x() / size + 2, cell.x());
}

std::vector<QPoint> PuzzlePlayer::TrueCells()
{
    const auto& level = _game.Get<GameState>().LevelData();
    std::vector<QPoint> cells;
    for (int block = 0; block < level.CategoriesCount - 1; ++block) {
        for (int row = 0; row < level.EntitiesCount; ++row)
            cells.emplace_back(block * level.EntitiesCount + level.Solution[block][row], row);
    }
    return cells;
}

QPoint PuzzlePlayer::Beside(QPoint cell)
{
    const int size = _game.Get<GameState>().LevelData().EntitiesCount;
    return {cell.x() / size * size + (cell.x() + 1) % size, cell.y()};
}

void PuzzlePlayer::Check(QPoint cell)
{
    _game.Tap(CellName(cell));
    if (!_game.Get<data::Preferences>().LimitMistakes())
        _game.Tap(CellName(cell));
}

void PuzzlePlayer::Solve()
{
    for (const auto cell : TrueCells()) {
        if (!IsChecked(_game.Get<GameState>(), cell))
            Check(cell);
    }
}

void PuzzlePlayer::Lose()
{
    for (const auto cell : TrueCells()) {
        if (IsInPlay())
            Check(Beside(cell));
    }
}

}
