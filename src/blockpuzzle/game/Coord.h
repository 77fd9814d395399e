#pragma once

#include <set>

namespace blockpuzzle {

/// A cell: the column from the left and the row from the bottom.
struct Coord {
    void Describe(auto& field)
    {
        field("x", X);
        field("y", Y);
    }
    auto operator<=>(const Coord&) const = default;
    Coord operator+(Coord other) const { return {X + other.X, Y + other.Y}; }
    Coord operator-(Coord other) const { return {X - other.X, Y - other.Y}; }

    int X = 0;
    int Y = 0;
};

using Coords = std::set<Coord>;

}
