#include "platform/Random.h"

namespace platform {

std::int64_t Random::Range64(std::int64_t min, std::int64_t max)
{
    if (max <= min)
        return min;
    const auto span = static_cast<std::uint64_t>(max) - static_cast<std::uint64_t>(min);
    // Values below this would make the low end of the range more likely.
    const auto biased = -span % span;
    auto value = Next();
    while (value < biased)
        value = Next();
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(min) + value % span);
}

float Random::Range(float min, float max)
{
    constexpr int Steps = 1 << 24;
    return min + (max - min) * static_cast<float>(Range(0, Steps)) / Steps;
}

// SplitMix64: the standard distributions differ between libraries.
std::uint64_t Random::Next()
{
    auto value = _state += 0x9E3779B97F4A7C15;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EB;
    return value ^ (value >> 31);
}

}
