/*
 * Turns a cell size, a zoom and a shift into the places of the cells and titles of a staircase
 * board. Fit chooses the size, ZoomTo and Pan change the view and end by clamping the shift, and
 * the title rectangles build on CellRect, so titles move along with their cells.
 */
#include "puzzle/board/BoardLayout.h"

#include <algorithm>
#include <cmath>

namespace puzzle {

// Three bands give (0,0), (1,0), (2,0), (0,1), (1,1), (0,2): each band is one block shorter than
// the one above.
std::vector<QPoint> BoardLayout::Blocks() const
{
    std::vector<QPoint> blocks;
    for (int band = 0; band < Bands(); ++band) {
        for (int column = 0; column < Bands() - band; ++column)
            blocks.emplace_back(column, band);
    }
    return blocks;
}

void BoardLayout::Fit(QSizeF bounds, double maxCellSize)
{
    const double room = std::min(bounds.width(), bounds.height());
    // The floor of 1 keeps later divisions by the cell size from meeting zero. `maxCellSize` must
    // not be below it, or the clamp is undefined.
    _cellSize = std::clamp(room / (GridCells() + RowTitlesWidth), 1.0, maxCellSize);
}

QSizeF BoardLayout::Size() const
{
    return QSizeF(GridCells() + RowTitlesWidth, GridCells() + ColumnTitlesHeight) * _cellSize;
}

QRectF BoardLayout::Grid() const
{
    return {QPointF(RowTitlesWidth, ColumnTitlesHeight) * _cellSize, QSizeF(GridCells(), GridCells()) * _cellSize};
}

void BoardLayout::ZoomTo(double zoom, QPointF focus)
{
    const auto held = (focus - Grid().topLeft()) / _cellSize;
    const double before = std::exchange(_zoom, std::clamp(zoom, 1.0, MaxZoom));
    // The grid point under the focus is (held - shift) / zoom, and this keeps it there. Going from
    // zoom 1 to 2 at held 3 with no shift gives -3, and 3 * 2 - 3 is 3 again.
    _shift = held - (held - _shift) * _zoom / before;
    RestrictInnerGridShift();
}

void BoardLayout::Pan(QPointF delta)
{
    _shift += delta / _cellSize;
    RestrictInnerGridShift();
}

void BoardLayout::RestrictInnerGridShift()
{
    // At zoom 1 this is 0, which pins the grid to its window. With 15 cells at zoom 2 the shift
    // may run from -15 to 0.
    const double least = (1 - _zoom) * GridCells();
    _shift = {std::clamp(_shift.x(), least, 0.0), std::clamp(_shift.y(), least, 0.0)};
}

QRectF BoardLayout::CellRect(QPoint globalCoords) const
{
    const double side = _cellSize * _zoom;
    return {Grid().topLeft() + Shift() + QPointF(globalCoords) * side, QSizeF(side, side)};
}

QRectF BoardLayout::RowTitleRect(int row) const
{
    const auto cell = CellRect({0, row});
    return {_cellSize, cell.top(), Grid().left() - _cellSize, cell.height()};
}

QRectF BoardLayout::ColumnTitleRect(int column) const
{
    const auto cell = CellRect({column, 0});
    return {cell.left(), _cellSize, cell.width(), Grid().top() - _cellSize};
}

QRectF BoardLayout::BandTitleRect(int band) const
{
    const auto first = CellRect({0, band * _entities});
    return {0, first.top(), _cellSize, first.height() * _entities};
}

QRectF BoardLayout::BlockColumnTitleRect(int blockColumn) const
{
    const auto first = CellRect({blockColumn * _entities, 0});
    return {first.left(), 0, first.width() * _entities, _cellSize};
}

QPoint BoardLayout::CoordsAt(QPointF point) const
{
    const auto cells = (point - CellRect({}).topLeft()) / (_cellSize * _zoom);
    // Rounding down matters just outside the grid: half a cell to its left must give -1, where a
    // plain cast would give column 0.
    return {static_cast<int>(std::floor(cells.x())), static_cast<int>(std::floor(cells.y()))};
}

}
