/*
 * Parses the bundled JSON once, lays the overrides over it, and answers the typed getters through
 * one template, `Read`. JSON that does not parse throws out of the constructor.
 */
#include "platform/ServiceSettings.h"

#include "platform/Assets.h"
#include "platform/Log.h"

#include <nlohmann/json.hpp>

namespace platform {

using nlohmann::ordered_json;

ServiceSettings::ServiceSettings(std::string_view overrides)
    : _values(std::make_unique<ordered_json>(ordered_json::parse(assets::ReadText("config/services.json"))))
{
    // A merge patch joins objects key by key, replaces lists whole, and removes a key whose
    // override is null.
    if (!overrides.empty())
        _values->merge_patch(ordered_json::parse(overrides));
}

ServiceSettings::~ServiceSettings() = default;

template <class T>
T ServiceSettings::Read(std::string_view path, T fallback) const
{
    try {
        // "adverts/banner_unit_id" becomes the pointer "/adverts/banner_unit_id". An absent key
        // gives the fallback without an exception; a value of another type throws.
        return _values->value(ordered_json::json_pointer(fmt::format("/{}", path)), fallback);
    } catch (const ordered_json::exception&) {
        Log::Warning("The service setting \"{}\" has the wrong type", path);
        return fallback;
    }
}

std::string ServiceSettings::String(std::string_view path, std::string fallback) const
{
    return Read(path, std::move(fallback));
}

ordered_json ServiceSettings::Json(std::string_view path) const
{
    return Read(path, ordered_json());
}

bool ServiceSettings::Bool(std::string_view path, bool fallback) const
{
    return Read(path, fallback);
}

double ServiceSettings::Number(std::string_view path, double fallback) const
{
    return Read(path, fallback);
}

}
