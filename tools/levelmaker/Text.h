#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace levelmaker {

std::string Trim(std::string_view text);

/// The trimmed, non-empty pieces of the text. A separator inside braces does not count.
std::vector<std::string> Split(std::string_view text, char separator);

std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);

/// The length of UTF-8 text in code points.
int LetterCount(std::string_view text);

// Case is mapped by hand, for Latin and Cyrillic, so that the output never depends on the machine's locale.
std::string Lowered(std::string text);
std::string Capitalised(std::string text);

}
