#pragma once

#include <cstdint>

namespace contracts {

/// The block-puzzle player's record, as the rest of the game sees it.
class IBlockPuzzleUserData {
public:
    virtual ~IBlockPuzzleUserData() = default;

    virtual void GrantKeys(std::uint64_t count) = 0;
};

}
