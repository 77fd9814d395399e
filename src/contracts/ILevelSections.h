#pragma once

#include "contracts/Enums.h"

#include <string>

namespace contracts {

/// The part of the level map that a level asks about itself, since the map lives in a layer above.
class ILevelSections {
public:
    virtual ~ILevelSections() = default;

    /// Throws for an id that is not on the map.
    virtual Difficulty GetLevelDifficulty(const std::string& id) const = 0;
};

}
