#pragma once

#include "platform/Assets.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace economy {

/// Reads a configuration. One that is unreadable, or lacks a `required` member, is logged and gives way to the
/// packaged file. A member is named by its JSON pointer.
template <class Record>
Record ReadOrPackaged(std::string_view text, std::string_view packagedPath,
                      std::initializer_list<const char*> required = {})
{
    namespace json = platform::json;
    try {
        const auto document = json::Parse(text);
        for (const char* member : required) {
            const json::Value::json_pointer path(member);
            if (!document.contains(path) || document[path].is_null())
                throw json::Error(fmt::format("{} is missing", member));
        }
        return json::Read<Record>(text);
    } catch (const std::exception& error) {
        platform::Log::Error("Using the packaged {}, since the given value is unreadable: {}", packagedPath,
                             error.what());
        return json::Read<Record>(platform::assets::ReadText(packagedPath));
    }
}

}
