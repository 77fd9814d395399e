#pragma once

#include <string>
#include <string_view>

namespace data {

/// The level map's code for a language name.
std::string LanguageCodeOf(std::string_view languageName);
/// Whether a comma-separated list holds the code.
bool ListsLanguage(std::string_view codes, std::string_view code);

}
