/*
 * Settles a cell on its first mark: ShowTruth gives it the true state and locks it, whatever the
 * player chose. A right guess or a hint reports a normal change, while a wrong one starts a red
 * blink, reports a change that was not guessed, and raises Mistaken last.
 */
#include "puzzle/board/Cell_New_Gameplay.h"

namespace puzzle {

using namespace platform;

namespace {

constexpr double WrongMarkSeconds = 0.5;
constexpr double BlinkSeconds = 0.15;

}

void Cell_New_Gameplay::SetState(CellPossibleState target)
{
    if (target == CellPossibleState::Empty) {
        _state = target;
        return;
    }
    ShowTruth();
    InvokeStateChanged();
}

void Cell_New_Gameplay::OnTap()
{
    const bool appliedCheck = !SwitcherStateRequester.Request();
    ShowTruth();
    // A cross on a false cell counts as right too.
    if (appliedCheck == IsTrueCell()) {
        Q_EMIT punched();
        PlaySound(appliedCheck ? "check" : "cross");
        InvokeStateChanged();
        return;
    }
    _animation = BlinkRed(appliedCheck ? Mark::Check : Mark::Cross).Start();
    PlaySound("mistake");
    InvokeStateChanged(false);
    Mistaken.Raise();
}

void Cell_New_Gameplay::RevealByHint()
{
    ShowTruth();
    InvokeStateChanged();
    PlaySound(IsChecked() ? "check" : "cross");
}

void Cell_New_Gameplay::ShowTruth()
{
    _interactive = false;
    _state = IsTrueCell() ? CellPossibleState::Checked : CellPossibleState::Crossed;
    UpdateIcon();
}

Routine Cell_New_Gameplay::BlinkRed(Mark applied)
{
    co_await NextFrame();
    SetIcon(applied);
    Q_EMIT punched();
    PlaySparks(Mark::Cross);
    co_await Seconds(WrongMarkSeconds);
    co_await FadeGlow(Glow::Mistake, 0, 1, BlinkSeconds);
    // The wrong mark gives way to the true one while the red glow is at its strongest.
    UpdateIcon();
    co_await FadeGlow(Glow::Mistake, 1, 0, BlinkSeconds);
}

}
