#pragma once

#include "blockpuzzle/game/Coord.h"

#include <optional>
#include <vector>

namespace blockpuzzle {

/// The pieces on offer: for each slot its cells, or nothing.
struct RosterState {
    void Describe(auto& field) { field("shapes", Shapes); }
    bool operator==(const RosterState&) const = default;

    std::vector<std::optional<std::vector<Coord>>> Shapes = {};
};

}
