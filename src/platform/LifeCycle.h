#pragma once

#include "platform/Event.h"

namespace platform {

/// What happens to the program as a whole.
struct LifeCycle {
    /// True when the window is minimised, false when it is back.
    Event<bool> PauseChanged;
    Event<bool> FocusChanged;
    Event<> Quitting;

    Event<> MinimizeRequested;
    /// Asks for the services to be torn down and built anew, which happens on the next frame.
    Event<> RestartRequested;
};

}
