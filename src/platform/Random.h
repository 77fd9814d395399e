#pragma once

#include <cstdint>

namespace platform {

/// The only source of chance. The same seed gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max) { return static_cast<int>(Range64(min, max)); }
    std::int64_t Range64(std::int64_t min, std::int64_t max);
    float Range(float min, float max);

private:
    std::uint64_t Next();

    std::uint64_t _state;
};

}
