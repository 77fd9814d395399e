#pragma once

#include "platform/Clock.h"
#include "platform/Scheduler.h"

#include <memory>

namespace support {

/// A clock that moves only when told, with the scheduler and Qt's animations and QML timers running on it.
class VirtualTime final : public platform::Clock {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    /// Starts on 10 March 2025 at noon, UTC.
    VirtualTime();
    ~VirtualTime() override;

    double Elapsed() const override { return _elapsed; }
    platform::DateTime UtcNow() const override;

    void Frame(double seconds = FrameSeconds);
    void Frames(int count);
    /// Runs the frames of that long.
    void Step(double seconds);
    /// Moves the date and nothing else, as if the device's clock had been set.
    void JumpDate(double seconds) { _dateShift += seconds; }

private:
    class Animations;

    double _elapsed = 0;
    double _dateShift = 0;
    platform::Scheduler _scheduler{*this};
    std::unique_ptr<Animations> _animations;
};

}
