/*
 * Takes up the saved count of seconds and adds 5 at each tick, storing every step until 3600 is
 * reached and reported. A repeated TryStart drops the running timer first, so no time counts
 * twice.
 */
#include "puzzle/session/DayZeroPlayTime.h"

#include "puzzle/session/SessionServices.h"

namespace puzzle {

namespace {

constexpr int StoreInterval = 5;

}

void DayZeroPlayTime::TryStart()
{
    _counting.Clear();
    _seconds = _services.Save->CurrentSaveData().playTimeDay0;
    const int sessionDay = (_clock.UtcNow() - _services.Common->FirstSessionDate()).Days();
    if (sessionDay == 0 && _seconds < PlayTimeDay0)
        _counting.Every(StoreInterval, [this] { Store(); });
}

void DayZeroPlayTime::Store()
{
    _seconds += StoreInterval;
    _services.Common->StorePlayTimeDay0(_seconds);
    if (_seconds < PlayTimeDay0)
        return;
    _counting.Clear();
    _services.Analytics->ua_playtime_more_60_min();
}

}
