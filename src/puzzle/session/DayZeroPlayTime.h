#pragma once

#include "platform/Clock.h"
#include "platform/Scope.h"

namespace puzzle {

class SessionServices;

/// Counts the play time of an installation's first day, and reports when it reaches an hour.
class DayZeroPlayTime {
public:
    static constexpr int PlayTimeDay0 = 3600;

    DayZeroPlayTime(SessionServices& services, platform::Clock& clock) : _services(services), _clock(clock) {}

    void TryStart();

private:
    void Store();

    SessionServices& _services;
    platform::Clock& _clock;
    int _seconds = 0;
    platform::Scope _counting;
};

}
