#pragma once

#include "blockpuzzle/game/Coord.h"

#include <vector>

namespace blockpuzzle {

/// One kind of piece. Pieces never rotate, so each orientation is a pattern of its own.
struct ShapePattern {
    static constexpr int MaxSize = 5;

    void Describe(auto& field)
    {
        field("coords", Cells);
        field("weight", Weight);
    }
    /// The smallest column and the smallest row, which need not belong to one cell.
    Coord Min() const;
    /// Whether a piece can be made of it: it has cells, within `MaxSize` each way.
    bool IsUsable() const;
    /// Each cell once, moved so that the smallest column and row are 0. For a usable pattern.
    Coords Normalized() const;

    std::vector<Coord> Cells = {};
    int Weight = 100;
};

}
