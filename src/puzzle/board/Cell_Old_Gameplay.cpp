/*
 * Lets the player mark freely and judges nothing at the tap, which moves the cell on from empty to
 * cross to check and back. A hint fixes the truth through Reveal and locks the cell. Clearing
 * mistakes runs Sweep, which empties a wrong cell in the middle of its glow.
 */
#include "puzzle/board/Cell_Old_Gameplay.h"

namespace puzzle {

using namespace platform;
using enum contracts::CellPossibleState;

namespace {

constexpr double SweepRiseSeconds = 0.25;
constexpr double SweepFallSeconds = 1;

bool IsHintState(CellPossibleState state)
{
    return state == CheckedByHint || state == CrossedByHint;
}

CellPossibleState NextInCycle(CellPossibleState state)
{
    return state == Empty ? Crossed : state == Crossed ? Checked : Empty;
}

}

bool Cell_Old_Gameplay::IsRevealedByHint() const
{
    return IsHintState(_state);
}

void Cell_Old_Gameplay::SetState(CellPossibleState target)
{
    // A stored hint is replayed through Reveal, so the cell is locked again and its mark comes
    // from the solution.
    if (IsHintState(target)) {
        Reveal();
        return;
    }
    _state = target;
    UpdateIcon();
    InvokeStateChanged();
}

void Cell_Old_Gameplay::OnTap()
{
    _state = NextInCycle(_state);
    UpdateIcon();
    Q_EMIT punched();
    PlaySound(IsChecked() ? "check" : "cross");
    InvokeStateChanged();
}

void Cell_Old_Gameplay::RevealByHint()
{
    Reveal();
    PlaySound("hint");
}

void Cell_Old_Gameplay::Reveal()
{
    _interactive = false;
    // A restored check may have greyed this cell first, and nothing would ever lift that again.
    _overrideState = false;
    _state = IsTrueCell() ? CheckedByHint : CrossedByHint;
    UpdateIcon();
    InvokeStateChanged();
}

void Cell_Old_Gameplay::RevealByClearMistakes(double delay, std::function<void(Cell&)> updateOrthogonalCells)
{
    _animation = Sweep(delay, std::move(updateOrthogonalCells)).Start();
}

Routine Cell_Old_Gameplay::Sweep(double delay, std::function<void(Cell&)> updateOrthogonalCells)
{
    co_await Seconds(delay);
    // Chosen once, because the cell may be emptied below and the glow must fade out in the colour
    // it rose in.
    const auto glow = IsMistake() ? Glow::Mistake : Glow::Sweep;
    co_await FadeGlow(glow, 0, 1, SweepRiseSeconds);
    // Listeners still see the wrong mark here, as it is rubbed out only afterwards.
    RevealedByClearMistakes.Raise(*this);
    if (IsMistake()) {
        PlaySparks(Mark::Cross);
        _state = Empty;
        UpdateIcon();
        // StateChanged is not raised for the emptied cell, so this call is what refreshes the
        // automatic crosses around it.
        updateOrthogonalCells(*this);
        PlaySound("cross");
    }
    co_await FadeGlow(glow, 1, 0, SweepFallSeconds);
}

}
