/*
 * Reads a key's remote text and converts it to the field's type, taking the default from a
 * packaged JSON file when the key is absent. Remote and packaged values go through the same
 * conversion.
 */
#include "data/config/RemoteField.h"

#include "data/config/ConfigText.h"
#include "platform/Assets.h"

namespace data {

using namespace platform;

namespace {

std::string PackagedDefault(const std::string& key)
{
    // Static, so the file is read and parsed once for all keys.
    static const auto defaults = json::Parse(assets::ReadText("config/defaults.json"));
    const auto* value = json::FindMember(defaults, key);
    if (!value)
        throw std::out_of_range(fmt::format("The configuration key \"{}\" has no default", key));
    if (value->contains("$file"))
        return assets::ReadText(value->at("$file").get<std::string>());
    // A string comes back without quotes and anything else as JSON text, so the number 30 becomes
    // "30" for Convert.
    return value->is_string() ? value->get<std::string>() : value->dump();
}

template <class T>
std::optional<T> Convert(const std::string& text)
{
    if constexpr (std::same_as<T, bool>) {
        return config_text::ToSwitch(text);
    } else if constexpr (std::same_as<T, float>) {
        return config_text::ToFloat(text);
    } else if constexpr (std::same_as<T, int>) {
        // The service's integers have 64 bits.
        const auto wide = config_text::ToLong(text);
        // Narrowing keeps the low 32 bits where int has 32: 4294967297 becomes 1.
        return wide ? std::optional(static_cast<int>(*wide)) : std::nullopt;
    } else {
        return text;
    }
}

}

template <class T>
T RemoteField<T>::Value() const
{
    const auto text = _remote->Find(_key);
    if (!text) {
        Log::Warning("Firebase Remote Config: Key \"{}\" not found.", _key);
        return Default();
    }
    const auto value = Convert<T>(*text);
    if (!value)
        Log::Error("The remote value \"{}\" of \"{}\" is not of its type", *text, _key);
    return value.value_or(T{});
}

template <class T>
T RemoteField<T>::Default() const
{
    // Throws if the packaged text does not fit the type either.
    return Convert<T>(PackagedDefault(_key)).value();
}

// The member bodies are in this source, so a field of another type needs its own line here to
// link.
template class RemoteField<int>;
template class RemoteField<float>;
template class RemoteField<bool>;
template class RemoteField<std::string>;

}
