#pragma once

#include <cstdint>
#include <numeric>
#include <string_view>
#include <utility>
#include <vector>

namespace levelmaker {

/// SplitMix64. The standard distributions and std::shuffle differ between libraries, and a seed must give the same
/// level everywhere.
class Random {
public:
    /// Streams of different names are unrelated, even with the same seed.
    explicit Random(std::string_view name, std::uint64_t seed = 0) : _state(seed)
    {
        for (const char letter : name)
            _state = Next() ^ static_cast<unsigned char>(letter);
    }

    int Below(size_t limit) { return static_cast<int>(Next() % limit); }

    template <typename T>
    void Shuffle(std::vector<T>& items)
    {
        for (size_t i = items.size(); i > 1; --i)
            std::swap(items[i - 1], items[Below(i)]);
    }

    /// The numbers from 0 to count - 1 in a random order.
    std::vector<int> Permutation(size_t count)
    {
        std::vector<int> numbers(count);
        std::iota(numbers.begin(), numbers.end(), 0);
        Shuffle(numbers);
        return numbers;
    }

private:
    std::uint64_t Next()
    {
        std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }

    std::uint64_t _state;
};

}
