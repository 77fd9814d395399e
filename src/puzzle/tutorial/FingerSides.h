#pragma once

#include <QPoint>

#include <vector>

namespace puzzle {

/// Which way a pointing hand reaches from the middle of its cell. By default it lies to the right and below.
struct FingerSide {
    bool FromLeft = false;
    bool FromAbove = false;

    bool operator==(const FingerSide&) const = default;
};

/// A side for each cell, in their order, such that no hand lies over another's cell or hand. A hand covers a corner
/// of its cell and the three cells beside that corner.
std::vector<FingerSide> FingerSides(const std::vector<QPoint>& cells);

}
