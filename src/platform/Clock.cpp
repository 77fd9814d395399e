/*
 * Takes elapsed seconds from the steady clock, which changes of the date do not touch, and the
 * date from the system clock.
 */
#include "platform/Clock.h"

namespace platform {

using namespace std::chrono;

double SystemClock::Elapsed() const
{
    return duration<double>(steady_clock::now() - _start).count();
}

DateTime SystemClock::UtcNow() const
{
    return DateTime::FromUnixMilliseconds(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

}
