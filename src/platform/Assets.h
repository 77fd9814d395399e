#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The packaged content, by its path under `content/`. Paths come from remote values too, so one that would leave
/// the package names nothing.
namespace platform::assets {

bool Exists(std::string_view path);
/// Throws when there is no such file.
std::string ReadText(std::string_view path);
/// The paths of the files in a folder, sorted.
std::vector<std::string> List(std::string_view folder);
/// The file's name for Qt's own readers; empty when there is no such file.
std::string ResourcePath(std::string_view path);

}
