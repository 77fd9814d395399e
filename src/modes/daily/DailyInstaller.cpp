#include "modes/daily/DailyInstaller.h"

#include "data/levels/ILevelMapWrapper.h"
#include "data/saves/ILevelsSaveData.h"
#include "modes/daily/CalendarUtils.h"
#include "modes/daily/DailyChallengesParams.h"
#include "platform/Container.h"

namespace modes {

void InstallDaily(platform::Container& container)
{
    container.Bind<DailyChallengesParams>();
    container.Bind<CalendarUtils>().As<ICalendarUtils>();
}

}
