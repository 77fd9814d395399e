#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::gzip {

std::string Compress(std::string_view bytes);
/// Nothing when the stream is damaged or unpacks to more than `mostBytes`.
std::optional<std::string> Decompress(std::string_view packed, std::size_t mostBytes);

}
