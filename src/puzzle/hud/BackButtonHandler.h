#pragma once

#include "platform/Scope.h"

namespace framework {
class ScreenNavigationService;
}

namespace platform {
class BackKey;
class Scenes;
}

namespace puzzle {

/// Gets the back key when no screen wants it: two quick presses send the game to the background.
class BackButtonHandler {
public:
    BackButtonHandler(platform::BackKey& backKey, platform::Scenes& scenes,
                      framework::ScreenNavigationService& navigation);

private:
    void CountPress();

    platform::Scenes& _scenes;
    framework::ScreenNavigationService& _navigation;
    bool _pressedOnce = false;
    platform::Scope _window;
    platform::Connection _taker;
};

}
