#pragma once

#include "puzzle/board/Cell.h"

namespace puzzle {

/// Limited mistakes: a tap is judged at once, and the cell shows its truth and locks.
class Cell_New_Gameplay : public Cell {
public:
    /// Follows a wrong guess and all that it brought about.
    static inline platform::Event<> Mistaken;

    using Cell::Cell;

    bool CanBeOverridden() const override { return IsEmpty(); }
    /// Any mark stands for the true one, so a snapshot can never show a wrong mark.
    void SetState(CellPossibleState target) override;

private:
    void OnTap() override;
    void RevealByHint() override;
    void ShowTruth();
    platform::Routine BlinkRed(Mark applied);
};

}
