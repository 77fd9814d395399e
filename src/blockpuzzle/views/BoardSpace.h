#pragma once

#include "blockpuzzle/game/Coord.h"

#include <QPointF>
#include <QVariantList>

#include <cmath>

/// Positions are measured in cells from the board's bottom left corner, with y growing upwards.
namespace blockpuzzle {

inline QPointF GetCellCenterWorld(Coord cell)
{
    return {cell.X + 0.5, cell.Y + 0.5};
}

inline Coord WorldToCell(QPointF position)
{
    return {static_cast<int>(std::floor(position.x())), static_cast<int>(std::floor(position.y()))};
}

/// The centre of the smallest box around the cells, of which there is at least one.
inline QPointF BoundingBoxCenter(const Coords& cells)
{
    const auto [left, right] = std::ranges::minmax(cells, {}, &Coord::X);
    const auto [bottom, top] = std::ranges::minmax(cells, {}, &Coord::Y);
    return (GetCellCenterWorld({left.X, bottom.Y}) + GetCellCenterWorld({right.X, top.Y})) / 2;
}

/// The cells' centres as seen from `origin`, for a view.
inline QVariantList CellCenters(const Coords& cells, QPointF origin = {})
{
    QVariantList centers;
    for (const auto cell : cells)
        centers.append(GetCellCenterWorld(cell) - origin);
    return centers;
}

}
