/*
 * Turns the scheduler's next due time into a running animation, a one-shot alarm or rest. Each
 * frame, alarm or arrival of work ends in Plan, which chooses again.
 */
#include "platform/FramePump.h"

#include "platform/Scheduler.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <cmath>

namespace platform {

FramePump::FramePump(Scheduler& scheduler)
    : _scheduler(scheduler), _workArrived(scheduler.WorkArrived.Subscribe([this] { Plan(); }))
{
    _alarm.setSingleShot(true);
    _alarm.setTimerType(Qt::PreciseTimer);
    connect(&_alarm, &QTimer::timeout, this, [this] { updateCurrentTime(0); });
    Plan();
}

void FramePump::updateCurrentTime(int)
{
    // Starting an animation updates it at once, but work never runs inside the call that posted it.
    if (_starting)
        return;
    _scheduler.RunFrame();
    Plan();
}

void FramePump::Plan()
{
    constexpr double LongestSleep = 3600;
    const auto wait = _scheduler.SecondsUntilWork();
    _alarm.stop();
    if (wait == 0.0) {
        const QScopedValueRollback starting(_starting, true);
        start();
        return;
    }
    stop();
    // Rounding up avoids waking before the work is due. The cap keeps the milliseconds within an
    // int, and an early wake-up just plans again.
    if (wait)
        _alarm.start(static_cast<int>(std::ceil(std::min(*wait, LongestSleep) * 1000)));
}

}
