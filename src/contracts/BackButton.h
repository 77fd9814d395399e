#pragma once

#include "platform/Event.h"

namespace contracts {

struct BackButton {
    /// Raised at each step back in the settings, so that the screens below them can refresh.
    static inline platform::Event<> PressedEvent;
};

}
