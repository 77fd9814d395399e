/*
 * Each frame handles the waiting events, moves the time on, and only then runs the scheduler and
 * Qt's animations, so that both see the new time within that frame.
 */
#include "support/VirtualTime.h"

#include <QAnimationDriver>
#include <QCoreApplication>

#include <cmath>

namespace support {

class VirtualTime::Animations final : public QAnimationDriver {
public:
    explicit Animations(const Clock& clock) : _clock(clock)
    {
        install();
        _heartbeat.start();
    }

    qint64 elapsed() const override { return std::llround((_clock.Elapsed() - _started) * 1000); }

private:
    void start() override
    {
        _started = _clock.Elapsed();
        QAnimationDriver::start();
    }

    /// While only pauses are running, Qt would leave this driver and wait them out in real time.
    struct Heartbeat final : QAbstractAnimation {
        // A duration of -1 has no end, so the heartbeat keeps running once started.
        int duration() const override { return -1; }
        void updateCurrentTime(int) override {}
    };

    const Clock& _clock;
    double _started = 0;
    Heartbeat _heartbeat;
};

VirtualTime::VirtualTime() : _animations(std::make_unique<Animations>(*this)) {}

VirtualTime::~VirtualTime() = default;

platform::DateTime VirtualTime::UtcNow() const
{
    constexpr std::int64_t Start = 1'741'608'000'000;
    return platform::DateTime::FromUnixMilliseconds(Start + std::llround((_elapsed + _dateShift) * 1000));
}

void VirtualTime::Frame(double seconds)
{
    QCoreApplication::processEvents();
    _elapsed += seconds;
    _scheduler.RunFrame();
    if (_animations->isRunning())
        _animations->advance();
    // Objects given to deleteLater() would otherwise stay, since processEvents() outside an event
    // loop does not deliver their deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void VirtualTime::Frames(int count)
{
    for (int frame = 0; frame < count; ++frame)
        Frame();
}

void VirtualTime::Step(double seconds)
{
    // A quotient that rounding leaves a hair above a whole number must not cost an extra frame;
    // 0.51 seconds gives 30.6 and runs 31.
    Frames(static_cast<int>(std::ceil(seconds / FrameSeconds - 1e-6)));
}

}
