#pragma once

#include "platform/Assets.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace economy {

template <class Record>
Record ReadPackaged(std::string_view path)
{
    return platform::json::Read<Record>(platform::assets::ReadText(path));
}

/// Reads a configuration over `start`. An unreadable one is logged and gives way to the packaged file.
template <class Record>
Record ReadOrPackaged(std::string_view text, std::string_view packagedPath, Record start = {})
{
    try {
        return platform::json::Read(text, std::move(start));
    } catch (const std::exception& error) {
        platform::Log::Error("Using the packaged {}, since the given value is unreadable: {}", packagedPath,
                             error.what());
        return ReadPackaged<Record>(packagedPath);
    }
}

/// The same, and a member that the text lacks keeps its packaged value.
template <class Record>
Record ReadOverPackaged(std::string_view text, std::string_view packagedPath)
{
    return ReadOrPackaged(text, packagedPath, ReadPackaged<Record>(packagedPath));
}

}
