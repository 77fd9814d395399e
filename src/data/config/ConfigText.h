#pragma once

#include <optional>
#include <string_view>

/// Reading the texts of remote values. Blanks around a value are allowed; anything else that does not fit gives none.
namespace data::config_text {

std::string_view Trim(std::string_view text);
/// "True" or "False", in any letter case.
std::optional<bool> ToBool(std::string_view text);
/// As the service reads a switch: also 1 and 0, yes and no, on and off, and their initials.
std::optional<bool> ToSwitch(std::string_view text);
std::optional<int> ToInt(std::string_view text);
std::optional<long long> ToLong(std::string_view text);
std::optional<float> ToFloat(std::string_view text);
/// Also with thousands separators, a currency sign, a trailing sign, or parentheses for a negative.
std::optional<float> ToFloatOfAnyStyle(std::string_view text);

}
