/*
 * Keeps one preference in memory, loading it in the constructor and writing it back when it
 * changes. The stored type picks the form: int, float or text. Text other than a plain string is
 * read by Decode, which must stay the inverse of what Write produces.
 */
#include "framework/prefs/PrefsValue.h"

#include "platform/Log.h"
#include "platform/PreferenceStore.h"

#include <charconv>

namespace framework {

using platform::DateTime;

namespace {

// A date is one number: its kind in the top two bits, its ticks below.
constexpr int KindShift = 62;

// The whole text has to be a number that fits: "12x", an empty text or an overflow all give
// nothing.
template <class Number>
std::optional<Number> Parse(const std::string& text)
{
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

template <class T>
std::optional<T> Decode(const std::string& text)
{
    if constexpr (std::same_as<T, DateTime>) {
        const auto packed = Parse<std::int64_t>(text);
        if (!packed)
            return std::nullopt;
        // Kind 1 with 5 ticks is stored as 4611686018427387909; the mask gives back 5 and the
        // shift 1. Kinds 2 and 3 set the sign bit, so the shift is done unsigned to keep it from
        // spreading.
        return DateTime::FromTicks(
            *packed & ((std::int64_t{1} << KindShift) - 1),
            static_cast<platform::DateTimeKind>(static_cast<std::uint64_t>(*packed) >> KindShift));
    } else {
        return Parse<T>(text);
    }
}

}

template <class T, class Stored>
PrefsValue<T, Stored>::PrefsValue(platform::PreferenceStore& store, std::string key, T fallback)
    : _store(store), _key(std::move(key)), _value(std::move(fallback))
{
    if (!_store.HasKey(_key)) {
        if constexpr (std::same_as<T, DateTime>)
            Write();
        // NOLINTNEXTLINE(bugprone-branch-clone): each instantiation keeps one branch, which is never a copy.
    } else if constexpr (std::same_as<T, bool>) {
        // Only 1 reads as true; a stored 2 gives false.
        _value = _store.GetInt(_key, _value) == 1;
    } else if constexpr (std::same_as<Stored, int>) {
        _value = _store.GetInt(_key, _value);
    } else if constexpr (std::same_as<Stored, float>) {
        _value = _store.GetFloat(_key, static_cast<float>(_value));
    } else if constexpr (std::same_as<T, std::string>) {
        _value = _store.GetString(_key, _value);
    } else if (const auto decoded = Decode<T>(_store.GetString(_key))) {
        // Text that cannot be decoded leaves the fallback in place, and an empty one does so
        // without a log entry.
        _value = *decoded;
    } else if (!_store.GetString(_key).empty()) {
        platform::Log::Error("The preference \"{}\" cannot be read", _key);
    }
}

template <class T, class Stored>
void PrefsValue<T, Stored>::SetValue(T value)
{
    // An equal value causes neither a write nor an event.
    if (value == _value)
        return;
    _value = std::move(value);
    // The new value is in memory and handed to the store before listeners run, so they can read
    // either.
    Write();
    OnValueChanged.Raise(_value);
}

template <class T, class Stored>
void PrefsValue<T, Stored>::Write()
{
    if constexpr (std::same_as<Stored, int>)
        _store.SetInt(_key, _value);
    else if constexpr (std::same_as<Stored, float>)
        _store.SetFloat(_key, static_cast<float>(_value));
    else if constexpr (std::same_as<T, DateTime>)
        _store.SetString(_key, std::to_string(static_cast<std::int64_t>(_value.Kind()) << KindShift | _value.Ticks()));
    else
        _store.SetString(_key, fmt::format("{}", _value));
}

// The member bodies live in this source file, so a new pair of types must be added here or its
// users will not link.
template class PrefsValue<int, int>;
template class PrefsValue<bool, int>;
template class PrefsValue<float, float>;
template class PrefsValue<double, float>;
template class PrefsValue<double, std::string>;
template class PrefsValue<std::string, std::string>;
template class PrefsValue<DateTime, std::string>;

}
