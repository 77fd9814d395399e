#pragma once

#include "platform/ClassWide.h"
#include "platform/DateTime.h"

namespace contracts {

struct CalendarSelection {
    /// The calendar day of the daily level being played.
    static inline platform::ClassWide<platform::DateTime> SelectedDate{platform::DateTime()};
};

}
