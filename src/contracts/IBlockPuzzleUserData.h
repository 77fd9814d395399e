#pragma once

#include <cstdint>

namespace contracts {

/// The block-puzzle player's record, as the rest of the game sees it.
class IBlockPuzzleUserData {
public:
    virtual ~IBlockPuzzleUserData() = default;

    virtual std::uint64_t Keys() const = 0;
    virtual std::uint64_t AttemptsFinishedTotal() const = 0;
    virtual void GrantKeys(std::uint64_t count) = 0;
};

}
