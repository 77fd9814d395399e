#pragma once

#include "platform/OrderedMap.h"

#include <cstdint>
#include <string>
#include <variant>

namespace platform {

/// An amount of money. Its text has at most 15 significant digits and never an exponent.
struct Decimal {
    bool operator==(const Decimal&) const = default;

    double Value = 0;
};

/// Keeps its type, because each analytics service converts by type. The first alternative is a missing value.
using EventValue =
    std::variant<std::monostate, bool, int, std::int64_t, std::uint64_t, float, double, Decimal, std::string>;
using EventParameters = OrderedMap<std::string, EventValue>;
using TextParameters = OrderedMap<std::string, std::string>;

/// Free of any locale. Booleans are "True" and "False", and a missing value is empty.
std::string TextOf(const EventValue& value);

}
