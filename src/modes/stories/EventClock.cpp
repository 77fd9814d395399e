/*
 * Rewrites the remaining-time text in an endless coroutine that runs until its scope is cleared.
 */
#include "modes/stories/EventClock.h"

#include "modes/stories/DetectiveStoriesParams.h"

namespace modes {

void EventClock::UpdateEventTime()
{
    // Ends the earlier loop first, so two never write the same text.
    Stop();
    _ticks.Run(Tick());
}

platform::Routine EventClock::Tick()
{
    while (true) {
        Set(_text, _params.GetTextRestTime());
        co_await platform::Seconds(_params.IsRestTimeLessThanHour() ? 1 : 60);
    }
}

}
