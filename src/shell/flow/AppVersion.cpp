/*
 * Parses dotted version text strictly into the numbers that the class compares.
 */
#include "shell/flow/AppVersion.h"

#include <QStringList>

#include <stdexcept>

namespace shell {

AppVersion::AppVersion(std::string_view text)
{
    bool valid = true;
    for (const auto& part : QString::fromUtf8(text.data(), std::ssize(text)).split('.')) {
        bool isNumber = false;
        // A failed parse stores 0, so validity is tracked apart: "1..2" has an empty part and is
        // refused.
        _parts.push_back(part.toInt(&isNumber));
        valid = valid && isNumber && _parts.back() >= 0;
    }
    if (!valid || _parts.size() < 2 || _parts.size() > 4)
        throw std::invalid_argument("This is not a version");
}

}
