#pragma once

#include "puzzle/board/Cell.h"

#include <span>

namespace puzzle {

/// The square where two categories meet. It borrows its cells from the board, and keeps their automatic crosses.
class CellBlock {
public:
    /// Raised for a change of any cell, once its block's automatic crosses are up to date.
    static inline platform::Event<const CellStateChangedEventArgs&> Changed;

    /// `solution` gives the column of each row's true cell; `cells` come row by row.
    CellBlock(std::span<const std::uint8_t> solution, std::vector<Cell*> cells, QPoint origin);

    const std::vector<Cell*>& Cells() const { return _cells; }
    /// Null when the cell lies in another block.
    Cell* CellByGlobalCoords(QPoint globalCoords) const;
    QPoint Origin() const { return _origin; }

    bool IsSolved() const;
    /// Whether it holds as many checks as the solution, right or wrong.
    bool IsComplete() const;
    std::vector<Cell*> GetIncorrectCells() const;
    std::vector<Cell*> GetCorrectCells() const;

    std::vector<int> GetProgress() const;
    /// Whether a stored block has a known state for each of these cells.
    bool Fits(const std::vector<int>& cellStates) const;
    void SetProgress(const std::vector<int>& cellStates);

    /// Starts this block's share of the wave that rubs out wrong marks.
    void ClearMistakes();
    void UpdateCells(const Cell& changed);

private:
    std::vector<Cell*> CellsThat(bool (Cell::*test)() const) const;

    std::vector<Cell*> _cells;
    std::size_t _size;
    QPoint _origin;
    platform::Scope _scope;
};

}
