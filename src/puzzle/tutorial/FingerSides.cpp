#include "puzzle/tutorial/FingerSides.h"

#include <algorithm>
#include <array>

namespace puzzle {

namespace {

std::array<QPoint, 4> Covered(QPoint cell, FingerSide side)
{
    const int dx = side.FromLeft ? -1 : 1;
    const int dy = side.FromAbove ? -1 : 1;
    return {cell, cell + QPoint(dx, 0), cell + QPoint(0, dy), cell + QPoint(dx, dy)};
}

}

std::vector<FingerSide> FingerSides(const std::vector<QPoint>& cells)
{
    static constexpr std::array<FingerSide, 4> Preferred{{{false, false}, {true, false}, {false, true}, {true, true}}};
    std::vector<FingerSide> sides;
    std::vector<QPoint> taken;
    for (std::size_t index = 0; index < cells.size(); ++index) {
        const auto fits = [&](FingerSide side) {
            return std::ranges::none_of(Covered(cells[index], side), [&](QPoint spot) {
                const bool anotherCell = std::ranges::count(cells, spot) > (spot == cells[index] ? 1 : 0);
                return anotherCell || std::ranges::count(taken, spot) > 0;
            });
        };
        // When no side is clear, as in a crowd of cells, the hand keeps its usual side.
        const auto found = std::ranges::find_if(Preferred, fits);
        sides.push_back(found != Preferred.end() ? *found : Preferred.front());
        std::ranges::copy(Covered(cells[index], sides.back()), std::back_inserter(taken));
    }
    return sides;
}

}
