/*
 * Compares two texts character by character, folding only A to Z, whatever the locale.
 */
#include "platform/EnumNames.h"

#include <algorithm>

namespace platform {

bool EqualIgnoringCase(std::string_view first, std::string_view second)
{
    const auto lower = [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; };
    return std::ranges::equal(first, second, {}, lower, lower);
}

}
