/*
 * Turns text into a JSON tree, converts its values to C++ types and writes kept trees back out.
 * Parse bounds the nesting before the library sees the text; the Assign templates then look
 * members up through FindMember and pass scalars to the conversions here. These accept a value of
 * a neighbouring kind, such as a number given as text, but not one out of range. What does not fit
 * ends in Refuse, which throws Error.
 */
#include "platform/Json.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace platform::json {

namespace {

// Only a number is quoted in the message. Other values appear by type name, so the content of a
// text stays out.
[[noreturn]] void Refuse(const Value& value, std::string_view wanted)
{
    throw Error(fmt::format("Expected {}, found {}", wanted, value.is_number() ? value.dump() : value.type_name()));
}

template <class T>
T ParseNumber(const Value& value)
{
    const auto& text = value.get_ref<const std::string&>();
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: "12" gives 12, while "12px", " 12" and a number too large
    // for T are refused.
    if (error != std::errc() || end != text.data() + text.size())
        Refuse(value, "a number");
    return number;
}

template <class T>
T ToInteger(const Value& value, T min, T max)
{
    const auto checked = [&](auto number) {
        // These compare by value across signedness, so -1 for an unsigned target counts as below
        // min and not as a huge number.
        if (std::cmp_less(number, min) || std::cmp_greater(number, max))
            Refuse(value, fmt::format("a whole number from {} to {}", min, max));
        return static_cast<T>(number);
    };
    // Must come before the next check, which also holds for unsigned numbers and would read those
    // above the signed maximum as negative.
    if (value.is_number_unsigned())
        return checked(value.get<std::uint64_t>());
    if (value.is_number_integer())
        return checked(value.get<std::int64_t>());
    if (value.is_string())
        return checked(ParseNumber<T>(value));
    // Just below 2^53, from where on a double can no longer hold every whole number.
    constexpr double LargestExact = 9e15;
    if (!value.is_number_float() || std::abs(value.get<double>()) > LargestExact)
        Refuse(value, "a whole number");
    // Rounds to the nearest: 2.6 gives 3 and, in the default rounding mode, 2.5 gives 2.
    return checked(std::llrint(value.get<double>()));
}

}

Value Parse(std::string_view text)
{
    // Copying and writing a value recurse, so a bottomless text would overflow the stack.
    constexpr int Deepest = 64;
    // Brackets inside quotes do not count, and a backslash skips the next character so that \"
    // does not end the quote. 64 open brackets pass; the 65th throws.
    int depth = 0;
    bool quoted = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (quoted && text[at] == '\\')
            ++at;
        else if (text[at] == '"')
            quoted = !quoted;
        else if (!quoted && (text[at] == '}' || text[at] == ']'))
            --depth;
        else if (!quoted && (text[at] == '{' || text[at] == '[') && ++depth > Deepest)
            throw Error("The text is nested too deeply");
    }
    try {
        return Value::parse(text);
    } catch (const Value::parse_error& error) {
        // The library's message quotes the text, which may hold a secret.
        throw Error(fmt::format("The text is not JSON at byte {}", error.byte));
    } catch (const Value::exception&) {
        throw Error("The text holds a number that is too large");
    }
}

const Value* FindMember(const Value& object, std::string_view name)
{
    if (!object.is_object())
        return nullptr;
    // For "id", {"ID": 1, "Id": 2, "id": 3} gives 3. Without the last member it gives 1, the first
    // similar one.
    const Value* similar = nullptr;
    for (const auto& [key, member] : object.get_ref<const Value::object_t&>()) {
        if (key == name)
            return &member;
        if (!similar && EqualIgnoringCase(key, name))
            similar = &member;
    }
    return similar;
}

namespace detail {

bool ToBool(const Value& value)
{
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_number())
        return value.get<double>() != 0;
    // As text only the two words count, in any letter case; "1" is refused, though the number 1 is
    // true.
    for (const bool answer : {true, false}) {
        if (value.is_string() && EqualIgnoringCase(ToString(value), answer ? "true" : "false"))
            return answer;
    }
    Refuse(value, "true or false");
}

std::int64_t ToSigned(const Value& value, std::int64_t min, std::int64_t max)
{
    return ToInteger(value, min, max);
}

std::uint64_t ToUnsigned(const Value& value, std::uint64_t max)
{
    return ToInteger<std::uint64_t>(value, 0, max);
}

double ToDouble(const Value& value)
{
    if (value.is_string())
        return ParseNumber<double>(value);
    if (!value.is_number())
        Refuse(value, "a number");
    return value.get<double>();
}

std::string ToString(const Value& value)
{
    if (value.is_structured())
        Refuse(value, "a text");
    return value.is_string() ? value.get<std::string>() : value.is_null() ? "" : value.dump();
}

DateTime ToDate(const Value& value)
{
    const auto date = DateTime::ParseIso(ToString(value));
    if (!date)
        Refuse(value, "a date");
    return *date;
}

void Require(const Value& value, Value::value_t type)
{
    // An empty value of the wanted type supplies its name. The "an" fits "object" and "array", the
    // two types AssignComposite asks for.
    if (value.type() != type)
        Refuse(value, fmt::format("an {}", Value(type).type_name()));
}

void WriteValue(Writer& writer, const Value& value)
{
    // Children come back here through WriteComposite and WriteTo, so the recursion goes as deep as
    // the tree.
    if (value.is_object())
        WriteComposite(writer, value.get_ref<const Value::object_t&>());
    else if (value.is_array())
        WriteComposite(writer, value.get_ref<const Value::array_t&>());
    else if (value.is_string())
        writer.String(value.get_ref<const std::string&>());
    else
        writer.Literal(value.dump());
}

}

}
