/*
 * Keeps a cell's mark, truth, icon and overlays, and leaves the outcome of a tap or hint to the
 * subclass. Tap checks the locks, then either calls OnTap or, with the reveal toggle on, spends a
 * hint on an empty cell. The icon is derived from state and override in UpdateIcon, while glow,
 * shade and sparks run on connections that ClearCellInfo cuts before the cell is used again.
 */
#include "puzzle/board/Cell.h"

#include "contracts/IAnalyticsManager.h"
#include "contracts/IGameState.h"
#include "data/saves/IHintSaveData.h"
#include "framework/sound/AudioManager.h"
#include "platform/Scheduler.h"
#include "platform/Tween.h"
#include "puzzle/board/TouchAndGesturesService.h"

namespace puzzle {

using namespace contracts;
using namespace platform;

namespace {

constexpr double ShadeSeconds = 0.5;
constexpr double SparkSeconds = 0.6;
constexpr double WinFadeSeconds = 0.9;

}

bool Cell::IsChecked() const
{
    return _state == CellPossibleState::Checked || _state == CellPossibleState::CheckedByHint;
}

bool Cell::IsCorrect() const
{
    // A cross on a false cell is as correct as a check on a true one. An empty cell is neither
    // correct nor a mistake.
    return !IsEmpty() && IsChecked() == IsTrueCell();
}

bool Cell::ClickEnabled() const
{
    return !IGameState::IsFinished() && _interactive && _services.Touches.IsPlainTap();
}

void Cell::SetCoords(int x, int y, QPoint blockOrigin)
{
    _coords = {x, y};
    // With a block origin of (5, 0), the cell (2, 3) lies at (7, 3) on the board. No signal goes
    // out here: `globalCoords` is announced by `nameChanged`, so set the name after the
    // coordinates.
    _globalCoords = blockOrigin + _coords;
}

void Cell::SetName(QString name)
{
    _name = std::move(name);
    Q_EMIT nameChanged();
}

void Cell::SetRealState(bool isInSolution)
{
    _realState = isInSolution ? CellRealState::Checked : CellRealState::Crossed;
}

void Cell::SetStateOverride(bool value)
{
    _overrideState = value;
    // Lifting the override also unlocks the cell, whatever had locked it, so callers must first
    // ask CanBeOverridden.
    _interactive = !value;
    UpdateIcon();
}

void Cell::SetStateSilently(CellPossibleState)
{
    throw std::logic_error("SetStateSilently is not implemented under these rules");
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the override keeps the callback.
void Cell::RevealByClearMistakes(double, std::function<void(Cell&)>)
{
    throw std::logic_error("RevealByClearMistakes is not implemented under these rules");
}

void Cell::Tap()
{
    if (!_enabled || !ClickEnabled())
        return;
    // With the toggle on, a tap on a marked cell does nothing and costs no hint.
    if (!HintRevealCellButtonStateRequester.Request()) {
        OnTap();
    } else if (IsEmpty()) {
        RevealByHint();
        PlaySparks(IsTrueCell() ? Mark::Check : Mark::Cross);
        ConsumeRevealBooster();
    }
}

void Cell::ConsumeRevealBooster()
{
    _services.Hints->UseHint(BoosterType::RevealCell);
    _services.Analytics->booster_click(BoosterType::RevealCell, IAnalyticsManager::BoosterActionUse,
                                       _services.Game->LevelData().Id);
}

void Cell::OnRevealToggled(bool on)
{
    const double target = on && (!IsEmpty() || _overrideState) ? 1 : 0;
    // This must come before the comparison. If the toggle goes on and off before the fade has
    // moved, the alpha still equals the target, and the old fade would otherwise run on.
    _shading.Disconnect();
    if (target == _shadeAlpha)
        return;
    const auto apply = [this](double alpha) { SetOverlay(_shadeAlpha, alpha); };
    _shading = Tween(_shadeAlpha, target, ShadeSeconds, DefaultEase, apply).Start();
}

void Cell::PlayWinAnimation(double pause, Action onComplete)
{
    _animation = WinAnimation(pause, std::move(onComplete)).Start();
}

Routine Cell::WinAnimation(double pause, Action onComplete)
{
    co_await Seconds(pause);
    // A true cell gets the plain check even if a hint revealed it, and a cell left empty gets a
    // grey cross.
    if (IsTrueCell())
        SetIcon(Mark::Check);
    else if (IsEmpty())
        SetIcon(Mark::GreyCross);
    else
        UpdateIcon();  // It may have been cut off in the middle of a blink.
    co_await FadeGlow(Glow::Win, 1, 0, WinFadeSeconds);
    onComplete();
}

void Cell::ClearCellInfo()
{
    _animation.Disconnect();
    _shading.Disconnect();
    _sparking.Disconnect();
    // The state is written directly so that StateChanged stays silent, and before the override is
    // lifted, because that redraws the icon from it.
    _state = CellPossibleState::Empty;
    _enabled = true;
    SetStateOverride(false);
    SetOverlay(_glowAlpha, 0);
    SetOverlay(_shadeAlpha, 0);
    Set(_sparks, Mark::None);
    HideFinger();
}

void Cell::UpdateIcon()
{
    // Indexed by the number of the state, so the order must match CellPossibleState. A value past
    // the end throws.
    static constexpr std::array byState{Mark::None, Mark::Check, Mark::Cross, Mark::CheckByHint, Mark::CrossByHint};
    // Under an override a cross already placed keeps its own look, and other states show the
    // automatic grey one.
    if (_overrideState)
        SetIcon(_state == CellPossibleState::Crossed ? Mark::Cross : Mark::GreyCross);
    else
        SetIcon(byState.at(static_cast<std::size_t>(_state)));
}

void Cell::SetIcon(Mark icon)
{
    if (std::exchange(_icon, icon) != icon)
        Q_EMIT iconChanged();
}

void Cell::PlaySound(const std::string& clip) const
{
    _services.Audio.PlayOnce(clip);
}

void Cell::PlaySparks(Mark colour)
{
    Set(_sparks, colour);
    _sparking = Scheduler::Current().After(SparkSeconds, [this] { Set(_sparks, Mark::None); });
}

Routine Cell::FadeGlow(Glow glow, double from, double to, double seconds)
{
    // The change of glow has no signal of its own; it is announced when the tween next changes the
    // alpha.
    _glow = glow;
    return Tween(from, to, seconds, DefaultEase, [this](double alpha) { SetOverlay(_glowAlpha, alpha); });
}

void Cell::SetOverlay(double& alpha, double value)
{
    if (std::exchange(alpha, value) != value)
        Q_EMIT overlayChanged();
}

}
