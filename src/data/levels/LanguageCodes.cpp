/*
 * Turns language names into the short codes that level lists use, and looks up a code in such a
 * comma-separated list.
 */
#include "data/levels/LanguageCodes.h"

#include "platform/OrderedMap.h"

#include <ranges>

namespace data {

std::string LanguageCodeOf(std::string_view languageName)
{
    static const platform::OrderedMap<std::string_view, std::string> codes{
        {"English", "en"}, {"Russian", "ru"}, {"French", "fr"}, {"German", "de"}, {"Chinese (Simplified)", "cn"}};
    // Names outside the table share the code "rof".
    return codes.value_or(languageName, "rof");
}

bool ListsLanguage(std::string_view codes, std::string_view code)
{
    // Whole entries are compared, so "en" is not found in "eng,fr".
    return std::ranges::any_of(std::views::split(codes, ','),
                               [code](const auto& listed) { return std::ranges::equal(listed, code); });
}

}
