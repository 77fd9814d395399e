#pragma once

#include "platform/ClassWide.h"

namespace contracts {

struct PauseMenuState {
    /// Set while the pause menu gives way to the settings, so that the banner does not flash between the two.
    static inline platform::ClassWide<bool> IgnoreToggle;
};

}
