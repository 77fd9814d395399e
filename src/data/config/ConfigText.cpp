/*
 * Turns the texts of remote values into typed ones, with an empty optional for what does not fit.
 * The numeric readers share ToNumber, which trims and demands that the whole text be a number;
 * ToFloatOfAnyStyle first rewrites its looser notations into that plain form.
 */
#include "data/config/ConfigText.h"

#include "platform/EnumNames.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace data::config_text {

namespace {

template <class T>
std::optional<T> ToNumber(std::string_view text)
{
    text = Trim(text);
    // `from_chars` refuses a leading plus, so it is dropped. In "+-5" it stays, which makes the
    // text fail instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    T value{};
    const auto* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // Requiring the end refuses "12px"; the finite check refuses "inf" and "nan", which
    // `from_chars` accepts for floats.
    return error == std::errc() && end == last && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

bool IsOneOf(std::string_view text, std::initializer_list<std::string_view> words)
{
    return std::ranges::any_of(words, [text](auto word) { return platform::EqualIgnoringCase(Trim(text), word); });
}

}

std::string_view Trim(std::string_view text)
{
    constexpr auto Blanks = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    // For blank text the search gives `npos`, and adding 1 wraps it to 0, so the result is empty.
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

std::optional<bool> ToBool(std::string_view text)
{
    // Narrower than ToSwitch: "1" and empty text give none here.
    return IsOneOf(text, {"true", "false"}) ? ToSwitch(text) : std::nullopt;
}

std::optional<bool> ToSwitch(std::string_view text)
{
    if (IsOneOf(text, {"1", "true", "t", "yes", "y", "on"}))
        return true;
    if (IsOneOf(text, {"0", "false", "f", "no", "n", "off", ""}))
        return false;
    return std::nullopt;
}

std::optional<int> ToInt(std::string_view text)
{
    return ToNumber<int>(text);
}

std::optional<long long> ToLong(std::string_view text)
{
    return ToNumber<long long>(text);
}

std::optional<float> ToFloat(std::string_view text)
{
    return ToNumber<float>(text);
}

std::optional<float> ToFloatOfAnyStyle(std::string_view text)
{
    constexpr std::string_view CurrencySign = "¤";
    std::string plain(text);
    if (const auto sign = plain.find(CurrencySign); sign != plain.npos)
        plain.erase(sign, CurrencySign.size());
    plain = std::string(Trim(plain));
    // Commas may stand only before the point or exponent: "1,234.5" becomes 1234.5, but "1.234,5"
    // gives none.
    if (plain.starts_with(',') || plain.find(',', plain.find_first_of(".eE")) != plain.npos)
        return std::nullopt;
    std::erase(plain, ',');

    if (plain.starts_with('(') && plain.ends_with(')'))
        return ToFloat("-" + plain.substr(1, plain.size() - 2));
    // Moves the trailing sign to the front, so "5-" becomes "-5".
    if (plain.ends_with('-') || plain.ends_with('+'))
        std::ranges::rotate(plain, plain.end() - 1);
    return ToFloat(plain);
}

}
