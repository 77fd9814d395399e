#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace data {

/// The first record with that id, or null.
auto* FindById(auto& records, const auto& id)
{
    const auto found = std::ranges::find_if(records, [&id](const auto& record) { return record.Id == id; });
    return found != records.end() ? &*found : nullptr;
}

/// Stored counts may be anything, so sums stop at the ends of the range instead of wrapping round.
constexpr int SaturatingAdd(int count, std::int64_t amount)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(count + amount, Limits::min(), Limits::max()));
}

constexpr void Increase(int& count, std::int64_t amount = 1)
{
    count = SaturatingAdd(count, amount);
}

}
