/*
 * Keeps a list of marked fields, each a key with one function that parses a text into the member
 * and one that writes the member as JSON. The Mark overloads differ in the parser they choose.
 */
#include "data/config/RemoteConfig.h"

#include "data/config/ConfigText.h"
#include "platform/Json.h"

namespace data {

namespace {

// Both functions hold a reference to the field, so it must live as long as the config that lists
// it.
template <class T>
RemoteConfig::MarkedField MakeField(std::string key, T& field, std::optional<T> (*parse)(std::string_view))
{
    const auto tryApply = [&field, parse](const std::string& text) {
        const auto value = parse(text);
        // On a failed parse the field is assigned its own value and so stays as it was.
        field = value.value_or(field);
        return value.has_value();
    };
    return {std::move(key), tryApply, [&field] { return platform::json::Write(field); }};
}

}

void RemoteConfig::Mark(std::string key, bool& field)
{
    _marked.push_back(MakeField(std::move(key), field, config_text::ToBool));
}

void RemoteConfig::Mark(std::string key, int& field)
{
    _marked.push_back(MakeField(std::move(key), field, config_text::ToInt));
}

void RemoteConfig::Mark(std::string key, float& field)
{
    _marked.push_back(MakeField(std::move(key), field, config_text::ToFloatOfAnyStyle));
}

std::string RemoteConfig::GetConfigJson() const
{
    std::string text;
    for (const auto& field : _marked) {
        // Duplicate keys are detected here, not when a field is marked.
        if (std::ranges::count(_marked, field.Name, &MarkedField::Name) > 1)
            throw std::logic_error("Two fields are marked with the key " + field.Name);
        text += field.Name + " - " + field.Json() + " \n";
    }
    return text;
}

void RemoteConfig::SetJsonToConfig(const std::string& fieldName, const std::string& text)
{
    for (const auto& field : _marked) {
        if (field.Name == fieldName)
            field.TryApply(text);
    }
}

}
