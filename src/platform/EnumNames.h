#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// An enumeration has names when `NamesOf(E)`, declared beside it, lists them by value from 0.
template <class E>
concept NamedEnum = requires(E value)
{
    NamesOf(value).size();
};

bool EqualIgnoringCase(std::string_view first, std::string_view second);

/// A value without a name reads as its number.
template <NamedEnum E>
std::string NameOf(E value)
{
    const auto names = NamesOf(value);
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? std::string(names[index]) : std::to_string(static_cast<int>(value));
}

/// Ignores letter case.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name)
{
    const auto names = NamesOf(E{});
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (EqualIgnoringCase(names[index], name))
            return static_cast<E>(index);
    }
    return std::nullopt;
}

}
