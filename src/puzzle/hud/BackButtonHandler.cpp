/*
 * Counts back presses that reach the lowest priority, and minimizes the game on the second of two
 * quick ones if the main menu is active. A timer in _window forgets a lone first press.
 */
#include "puzzle/hud/BackButtonHandler.h"

#include "framework/stage/Layer.h"
#include "framework/stage/ScreenNavigationService.h"
#include "platform/BackKey.h"
#include "platform/Scenes.h"

namespace puzzle {

using framework::ScreenNavigationService;

namespace {

// One below the scene layer, so that screens are asked first.
constexpr int BelowEverything = static_cast<int>(framework::Layer::Scene) - 1;
constexpr double SecondPressWindow = 2;

}

BackButtonHandler::BackButtonHandler(platform::BackKey& backKey, platform::Scenes& scenes,
                                     ScreenNavigationService& navigation)
    : _scenes(scenes), _navigation(navigation), _taker(backKey.Take(BelowEverything, [this] {
          CountPress();
          return true;
      }))
{}

void BackButtonHandler::CountPress()
{
    // Stops the old timer, which could otherwise reset a newer press. Presses at 0 and 1 seconds
    // make a pair; at 0 and 3, each counts as a first.
    _window.Clear();
    _pressedOnce = !_pressedOnce;
    if (_pressedOnce)
        _window.After(SecondPressWindow, [this] { _pressedOnce = false; });
    else if (_scenes.ActiveScene() == ScreenNavigationService::MainMenuSceneName)
        _navigation.Minimize();
}

}
