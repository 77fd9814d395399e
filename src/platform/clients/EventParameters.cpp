/*
 * Turns an event value into text by visiting it with one overload for each kind that needs its own
 * form; the rest go through `fmt`.
 */
#include "platform/clients/EventParameters.h"

#include <fmt/format.h>

#include <array>
#include <charconv>

namespace platform {

namespace {

struct Formatter {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(bool value) const { return value ? "True" : "False"; }
    std::string operator()(const auto& value) const { return fmt::to_string(value); }

    std::string operator()(Decimal amount) const
    {
        // Rounding to 15 digits removes binary noise: 0.1 + 0.2 becomes "0.3". Small amounts may
        // get an exponent here, such as "1e-07", so the text is read back and written in fixed
        // form as "0.0000001".
        const auto digits = fmt::format("{:.15g}", amount.Value);
        std::from_chars(digits.data(), digits.data() + digits.size(), amount.Value);
        std::array<char, 400> text;  // Holds any double written out in full.
        return {text.data(), std::to_chars(text.begin(), text.end(), amount.Value, std::chars_format::fixed).ptr};
    }
};

}

std::string TextOf(const EventValue& value)
{
    return std::visit(Formatter(), value);
}

}
