#pragma once

#include "platform/DateTime.h"

#include <chrono>

namespace platform {

/// The only source of time and dates.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since the program started. Unlike the date, it never jumps.
    virtual double Elapsed() const = 0;
    virtual DateTime UtcNow() const = 0;
    DateTime Now() const { return UtcNow().ToLocal(); }
};

class SystemClock final : public Clock {
public:
    double Elapsed() const override;
    DateTime UtcNow() const override;

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

}
