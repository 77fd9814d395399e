#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::json {

struct Style {
    bool Indented = false;
    bool OmitNulls = false;  ///< Leaves out the members of records that hold nothing.
};

inline constexpr Style Compact{};
inline constexpr Style Indented{.Indented = true};

/// Writes JSON straight to text. The save document is written at every tap, so no tree is built on the way.
class Writer {
public:
    explicit Writer(Style style) : _style(style) {}

    const Style& GetStyle() const { return _style; }
    std::string Take() { return std::move(_text); }

    /// `bracket` is one of "{[" and of "}]".
    void Open(char bracket);
    void Close(char bracket);
    void Key(std::string_view name);

    void Literal(std::string_view text);
    void String(std::string_view text);
    void Number(std::int64_t value);
    void Number(std::uint64_t value);
    void Number(float value);
    void Number(double value);

private:
    void BeginValue();
    void BreakLine();
    template <class T>
    void Decimal(T value);

    Style _style;
    std::string _text;
    std::size_t _depth = 0;
    bool _first = true;
    bool _afterKey = false;
};

}
