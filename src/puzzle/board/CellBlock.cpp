/*
 * Ties the cells of one block to its solution and keeps the automatic crosses in step with the
 * checks. The constructor gives each cell its truth and listens to it; a change first goes through
 * UpdateCells and is then passed on by the static Changed. Progress is stored by position, so the
 * order of the cells must stay the same between saving and restoring.
 */
#include "puzzle/board/CellBlock.h"

#include <algorithm>

namespace puzzle {

namespace {

constexpr double ClearWaveStepSeconds = 0.125;

}

CellBlock::CellBlock(std::span<const std::uint8_t> solution, std::vector<Cell*> cells, QPoint origin)
    : _cells(std::move(cells)), _size(solution.size()), _origin(origin)
{
    for (auto* cell : _cells) {
        const auto row = static_cast<std::size_t>(cell->Coords().y());
        // A solution of {2, 0, 1} makes column 2 true in row 0, column 0 in row 1 and column 1 in
        // row 2. Rows beyond the solution get no true cell.
        cell->SetRealState(row < _size && solution[row] == cell->Coords().x());
        _scope.Listen(cell->StateChanged, [this](const CellStateChangedEventArgs& change) {
            UpdateCells(change.Cell);
            Changed.Raise(change);
        });
    }
}

Cell* CellBlock::CellByGlobalCoords(QPoint globalCoords) const
{
    const auto found = std::ranges::find(_cells, globalCoords, &Cell::GlobalCoords);
    return found != _cells.end() ? *found : nullptr;
}

bool CellBlock::IsSolved() const
{
    // Only the true cells are looked at, so an extra wrong check does not keep a block from being
    // solved.
    return std::ranges::all_of(
        _cells, [](const Cell* cell) { return cell->RealState() != CellRealState::Checked || cell->IsChecked(); });
}

bool CellBlock::IsComplete() const
{
    return CellsThat(&Cell::IsChecked).size() >= _size;
}

std::vector<Cell*> CellBlock::GetIncorrectCells() const
{
    return CellsThat(&Cell::IsMistake);
}

std::vector<Cell*> CellBlock::GetCorrectCells() const
{
    return CellsThat(&Cell::IsCorrect);
}

std::vector<int> CellBlock::GetProgress() const
{
    std::vector<int> states;
    states.reserve(_cells.size());
    for (const auto* cell : _cells)
        states.push_back(static_cast<int>(cell->State()));
    return states;
}

bool CellBlock::Fits(const std::vector<int>& cellStates) const
{
    const auto isKnown = [](int state) {
        return state >= 0 && state <= static_cast<int>(CellPossibleState::CrossedByHint);
    };
    // SetProgress relies on this test: a longer list would make `at` throw there, and a shorter
    // one would leave the last cells untouched.
    return cellStates.size() == _cells.size() && std::ranges::all_of(cellStates, isKnown);
}

void CellBlock::SetProgress(const std::vector<int>& cellStates)
{
    for (std::size_t i = 0; i < cellStates.size(); ++i)
        _cells.at(i)->SetState(static_cast<CellPossibleState>(cellStates[i]));
}

void CellBlock::ClearMistakes()
{
    // The cells outlive a block whose level is left in mid-wave.
    const auto update = _scope.Guard([this](Cell& cell) { UpdateCells(cell); });
    // The delay grows with the distance from the board's corner: the cell at (3, 4) starts after 7
    // * 0.125 = 0.875 seconds.
    for (auto* cell : _cells)
        cell->RevealByClearMistakes(cell->GlobalCoords().manhattanLength() * ClearWaveStepSeconds, update);
}

void CellBlock::UpdateCells(const Cell& changed)
{
    const auto checks = CellsThat(&Cell::IsChecked);
    for (auto* cell : _cells) {
        if (cell == &changed || !cell->CanBeOverridden())
            continue;
        const auto sharesLine = [at = cell->Coords()](const Cell* check) {
            return check->Coords().x() == at.x() || check->Coords().y() == at.y();
        };
        // The answer is set either way, so removing a check also lifts the crosses that no other
        // check in the row or column still calls for.
        cell->SetStateOverride(std::ranges::any_of(checks, sharesLine));
    }
}

std::vector<Cell*> CellBlock::CellsThat(bool (Cell::*test)() const) const
{
    std::vector<Cell*> found;
    std::ranges::copy_if(_cells, std::back_inserter(found), test);
    return found;
}

}
