#pragma once

#include "platform/DateTime.h"
#include "platform/EnumNames.h"
#include "platform/JsonWriter.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <utility>

/// Typed reading and writing. A record lists its members, in their stored order:
///
///     void Describe(auto& field)
///     {
///         field("Id", Id);
///         field("IsValidSelf", IsValidSelf());  // a computed value is written and never read
///     }
///
/// Members may be numbers, booleans, texts, dates, enumerations (written as numbers, and by name as keys), optionals,
/// vectors, maps, other records, a `Value` kept as it is, or a type with `ReadJson(value, self)` and
/// `WriteJson(writer, self)` declared beside it.
namespace platform::json {

using Value = nlohmann::ordered_json;

/// The text is not JSON, or not what was asked for.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

Value Parse(std::string_view text);
/// Prefers the exact name, then ignores letter case. Null when absent.
const Value* FindMember(const Value& object, std::string_view name);

namespace detail {

// A number or boolean may come as text, and the other way round.
bool ToBool(const Value& value);
std::int64_t ToSigned(const Value& value, std::int64_t min, std::int64_t max);
std::uint64_t ToUnsigned(const Value& value, std::uint64_t max);
double ToDouble(const Value& value);
std::string ToString(const Value& value);
DateTime ToDate(const Value& value);
void Require(const Value& value, Value::value_t type);

template <class T>
constexpr bool IsOptional = false;
template <class T>
constexpr bool IsOptional<std::optional<T>> = true;

template <class T>
concept Map = requires
{
    typename T::mapped_type;
};

struct FieldReader;
struct FieldWriter;

}

/// Lays a value over `target`. A record or map keeps what the value does not name; a list is replaced.
/// Null empties an optional or a text, leaves a list, map or record as it is, and is an error for the rest.
template <class T>
void Assign(const Value& value, T& target);

template <class T>
void WriteTo(Writer& writer, const T& value);

namespace detail {

struct FieldReader {
    template <class T>
    void operator()(std::string_view name, T&& member) const
    {
        if constexpr (std::is_lvalue_reference_v<T>) {
            if (const auto* value = FindMember(Object, name))
                Assign(*value, member);
        }
    }

    const Value& Object;
};

struct FieldWriter {
    template <class T>
    void operator()(std::string_view name, const T& member) const
    {
        if constexpr (IsOptional<T>) {
            if (!member && Output.GetStyle().OmitNulls)
                return;
        }
        Output.Key(name);
        WriteTo(Output, member);
    }

    Writer& Output;
};

template <class Key>
std::string KeyText(const Key& key)
{
    if constexpr (NamedEnum<Key>)
        return NameOf(key);
    else if constexpr (std::same_as<Key, DateTime>)
        return key.ToIso();
    else if constexpr (std::integral<Key>)
        return std::to_string(key);
    else
        return key;
}

template <class E>
E ToEnum(const Value& value)
{
    if constexpr (NamedEnum<E>) {
        if (const auto named = value.is_string() ? ParseEnum<E>(ToString(value)) : std::nullopt)
            return *named;
    }
    std::underlying_type_t<E> number{};
    Assign(value, number);
    return static_cast<E>(number);
}

template <class T>
void AssignComposite(const Value& value, T& target)
{
    if constexpr (Map<T>) {
        Require(value, Value::value_t::object);
        for (const auto& [name, item] : value.get_ref<const Value::object_t&>()) {
            typename T::key_type key{};
            Assign(Value(name), key);
            Assign(item, target[key] = {});
        }
    } else if constexpr (std::ranges::range<T>) {
        Require(value, Value::value_t::array);
        target.clear();
        for (const auto& item : value) {
            typename T::value_type element{};
            Assign(item, element);
            target.push_back(std::move(element));
        }
    } else {
        Require(value, Value::value_t::object);
        FieldReader field{value};
        target.Describe(field);
    }
}

template <class T>
void WriteComposite(Writer& writer, const T& value)
{
    if constexpr (Map<T>) {
        writer.Open('{');
        for (const auto& [key, item] : value) {
            writer.Key(KeyText(key));
            WriteTo(writer, item);
        }
        writer.Close('}');
    } else if constexpr (std::ranges::range<T>) {
        writer.Open('[');
        for (const auto& item : value)
            WriteTo(writer, item);
        writer.Close(']');
    } else {
        writer.Open('{');
        FieldWriter field{writer};
        // One description serves both directions; writing changes nothing.
        const_cast<T&>(value).Describe(field);
        writer.Close('}');
    }
}

void WriteValue(Writer& writer, const Value& value);

}

template <class T>
void Assign(const Value& value, T& target)
{
    using Limits = std::numeric_limits<std::conditional_t<std::integral<T>, T, int>>;
    if constexpr (requires { ReadJson(value, target); })
        ReadJson(value, target);
    else if constexpr (std::same_as<T, Value>)
        target = value;
    else if constexpr (std::same_as<T, bool>)
        target = detail::ToBool(value);
    else if constexpr (std::signed_integral<T>)
        target = static_cast<T>(detail::ToSigned(value, Limits::min(), Limits::max()));
    else if constexpr (std::unsigned_integral<T>)
        target = static_cast<T>(detail::ToUnsigned(value, Limits::max()));
    else if constexpr (std::floating_point<T>)
        target = static_cast<T>(detail::ToDouble(value));
    else if constexpr (std::is_enum_v<T>)
        target = detail::ToEnum<T>(value);
    else if constexpr (std::same_as<T, std::string>)
        target = detail::ToString(value);
    else if constexpr (std::same_as<T, DateTime>)
        target = detail::ToDate(value);
    else if constexpr (detail::IsOptional<T>)
        value.is_null() ? target.reset() : Assign(value, *(target = typename T::value_type{}));
    else if (!value.is_null())
        detail::AssignComposite(value, target);
}

template <class T>
void WriteTo(Writer& writer, const T& value)
{
    if constexpr (requires { WriteJson(writer, value); })
        WriteJson(writer, value);
    else if constexpr (std::same_as<T, Value>)
        detail::WriteValue(writer, value);
    else if constexpr (std::same_as<T, bool>)
        writer.Literal(value ? "true" : "false");
    else if constexpr (std::unsigned_integral<T>)
        writer.Number(std::uint64_t{value});
    else if constexpr (std::integral<T> || std::is_enum_v<T>)
        writer.Number(static_cast<std::int64_t>(value));
    else if constexpr (std::floating_point<T>)
        writer.Number(value);
    else if constexpr (std::convertible_to<T, std::string_view>)
        writer.String(value);
    else if constexpr (std::same_as<T, DateTime>)
        writer.String(value.ToIso());
    else if constexpr (detail::IsOptional<T>)
        value ? WriteTo(writer, *value) : writer.Literal("null");
    else
        detail::WriteComposite(writer, value);
}

/// Reads a text over `start`. Throws `Error`, also for a text that is just null.
template <class T>
T Read(std::string_view text, T start = {})
{
    const auto value = Parse(text);
    if (value.is_null())
        throw Error("The text holds nothing");
    Assign(value, start);
    return start;
}

/// Changes `target` only when the whole text could be read.
template <class T>
void Overlay(std::string_view text, T& target)
{
    target = Read(text, target);
}

/// This platform's entry of a text like {"android": 2, "ios": 3}. Throws when there is none.
template <class T>
T ReadForPlatform(std::string_view text)
{
    const auto entries = Parse(text);
    const auto* entry = FindMember(entries, "android");
    if (!entry)
        throw Error("There is no \"android\" entry");
    T result{};
    Assign(*entry, result);
    return result;
}

template <class T>
std::string Write(const T& value, Style style = Compact)
{
    Writer writer(style);
    WriteTo(writer, value);
    return writer.Take();
}

}
