/*
 * Appends JSON to one string as the calls come in. Each value first passes BeginValue, which
 * decides from the depth and two flags whether a comma or line break is due, so callers only keep
 * Open, Key, value and Close in order.
 */
#include "platform/JsonWriter.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <utility>

namespace platform::json {

void Writer::Open(char bracket)
{
    BeginValue();
    _text += bracket;
    ++_depth;
    _first = true;
}

void Writer::Close(char bracket)
{
    // The depth drops first so that the bracket lines up with its parent's members. An empty
    // composite gets no line break and reads "{}". Clearing the flag tells the parent that it now
    // has a member.
    --_depth;
    if (!std::exchange(_first, false))
        BreakLine();
    _text += bracket;
}

void Writer::Key(std::string_view name)
{
    String(name);
    _text += _style.Indented ? ": " : ":";
    _afterKey = true;
}

void Writer::Literal(std::string_view text)
{
    BeginValue();
    _text += text;
}

void Writer::String(std::string_view text)
{
    // The two lists run in parallel: the character at a position in the first is written as a
    // backslash and the letter at that position in the second.
    constexpr std::string_view Special = "\"\\\b\f\n\r\t";
    constexpr std::string_view Escaped = "\"\\bfnrt";
    BeginValue();
    _text += '"';
    for (const char letter : text) {
        if (static_cast<unsigned char>(letter) >= ' ' && letter != '"' && letter != '\\')
            _text += letter;
        else if (const auto special = Special.find(letter); special != Special.npos)
            _text += {'\\', Escaped[special]};
        else
            _text += fmt::format("\\u{:04x}", static_cast<int>(letter));
    }
    _text += '"';
}

void Writer::Number(std::int64_t value)
{
    Decimal(value);
}

void Writer::Number(std::uint64_t value)
{
    Decimal(value);
}

void Writer::Number(float value)
{
    Decimal(value);
}

void Writer::Number(double value)
{
    Decimal(value);
}

template <class T>
void Writer::Decimal(T value)
{
    char digits[32];
    // Gives the shortest digits that read back as the same T, so the float 0.1f stays 0.1 and is
    // not widened to 0.10000000149011612.
    const std::string_view text(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr);
    if constexpr (std::integral<T>) {
        Literal(text);
    } else if (!std::isfinite(value)) {
        // JSON has no literal for infinity or NaN, so they are written as quoted text.
        String(text);
    } else {
        Literal(text);
        // Keeps the number a floating one when read back: 5 becomes 5.0, while 1e+20 stays.
        if (text.find_first_of(".e") == text.npos)
            _text += ".0";
    }
}

void Writer::BeginValue()
{
    // A value after its key follows the colon directly, and one at the top level has nothing
    // before it.
    if (std::exchange(_afterKey, false) || _depth == 0)
        return;
    if (!std::exchange(_first, false))
        _text += ',';
    BreakLine();
}

void Writer::BreakLine()
{
    if (!_style.Indented)
        return;
    _text += '\n';
    _text.append(2 * _depth, ' ');
}

}
