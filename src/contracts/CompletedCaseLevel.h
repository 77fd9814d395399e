#pragma once

#include "platform/ClassWide.h"

#include <string>

namespace contracts {

/// What a win leaves for the cases menu and its result screen to show.
struct CompletedCaseLevel {
    static inline platform::ClassWide<bool> IsLevelCompletedFirstTime;
    static inline platform::ClassWide<std::string> IdLevelCompleted;
};

}
