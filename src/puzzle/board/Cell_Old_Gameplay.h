#pragma once

#include "puzzle/board/Cell.h"

namespace puzzle {

/// Free marking: taps cycle through empty, crossed and checked, and nothing is judged until the board is full.
class Cell_Old_Gameplay : public Cell {
public:
    using Cell::Cell;

    bool IsRevealedByHint() const;
    bool CanBeOverridden() const override { return !IsChecked() && !IsRevealedByHint(); }

    void SetState(CellPossibleState target) override;
    void SetStateSilently(CellPossibleState target) override { _state = target; }
    void RevealByClearMistakes(double delay, std::function<void(Cell&)> updateOrthogonalCells) override;

private:
    void OnTap() override;
    void RevealByHint() override;
    void Reveal();
    platform::Routine Sweep(double delay, std::function<void(Cell&)> updateOrthogonalCells);
};

}
