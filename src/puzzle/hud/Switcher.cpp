/*
 * Keeps which side the switch is on and moves it by a tap, a drag or a tutorial step. All three
 * end in Toggle, which is silent for the tutorial and otherwise plays a sound and raises
 * StateChanged.
 */
#include "puzzle/hud/Switcher.h"

#include "data/config/Preferences.h"
#include "data/saves/ICommonSaveData.h"
#include "framework/sound/AudioManager.h"
#include "puzzle/board/Cell.h"
#include "puzzle/tutorial/TutorialStep.h"

#include <algorithm>

namespace puzzle {

namespace {

constexpr double Travel = 104;

/// Of the tutorial levels only the first teaches the switch.
bool LevelOffersSwitch(const data::ICommonSaveData& common)
{
    return common.SelectedDifficulty() != contracts::Difficulty::Tutorial || common.SelectedLevelIndex() == 0;
}

}

Switcher::Switcher(data::ICommonSaveData& common, data::Preferences& preferences, framework::AudioManager& audio)
    : _audio(audio), _visible(preferences.LimitMistakes() && LevelOffersSwitch(common))
{
    // A hidden switch answers no state requests and follows no tutorial steps.
    if (!_visible)
        return;
    _scope.Listen(Cell::SwitcherStateRequester, [this] { return _state; });
    _scope.Listen(TutorialStep::SwitcherDisabled, [this] { Set(_isActive, false); });
    _scope.Listen(TutorialStep::SwitcherFingerShown, [this] { Set(_fingerShown, true); });
    _scope.Listen(TutorialStep::SwitcherStateChanged, [this](bool side) { ChangeState(side); });
    _scope.Listen(TutorialStep::Terminated, [this] { Enable(); });
}

void Switcher::Tap()
{
    if (_isActive && !_isDragging)
        Toggle(false);
}

void Switcher::Drag(double distance)
{
    if (!_isActive)
        return;
    _isDragging = true;
    // Counts from the side the knob rests on: 26 to the right of check gives 0.25, 26 to the left
    // of cross gives 0.75.
    _intermediateState = std::clamp(distance / Travel + (_state ? 1 : 0), 0.0, 1.0);
    Q_EMIT changed();
}

void Switcher::EndDrag()
{
    if (!_isDragging)
        return;
    Set(_isDragging, false);
    // Exactly 0.5 counts as check.
    if ((_intermediateState > 0.5) != _state)
        Toggle(false);
}

void Switcher::Toggle(bool silent)
{
    _fingerShown = false;
    Set(_state, !_state);
    if (silent)
        return;
    _audio.PlayUiSound("toggle");
    StateChanged.Raise(_state);
}

void Switcher::Enable()
{
    Set(_isActive, true);
    Set(_fingerShown, false);
}

void Switcher::ChangeState(bool sideToLeave)
{
    // Flips only from the side named, so a repeated step does not flip it back.
    if (_state == sideToLeave)
        Toggle(true);
}

}
