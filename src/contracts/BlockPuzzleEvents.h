#pragma once

#include "platform/Event.h"

namespace contracts {

struct BlockPuzzleEvents {
    /// Raised when a run is stopped, which takes the banner away.
    static inline platform::Event<> OnStopGame;
};

}
