/*
 * Passes one container to the cases, stories and daily installers, in that order.
 */
#include "modes/ModesInstaller.h"

#include "modes/cases/CasesInstaller.h"
#include "modes/daily/DailyInstaller.h"
#include "modes/stories/StoriesInstaller.h"

namespace modes {

void InstallModes(platform::Container& container)
{
    InstallCases(container);
    InstallStories(container);
    InstallDaily(container);
}

}
