#pragma once

#include <QPoint>
#include <QRectF>

#include <vector>

namespace puzzle {

/// The staircase of a level: which block and title goes where, at what zoom. Categories count from 1, the rest from 0.
class BoardLayout {
public:
    /// In cells: the strips of titles left of the grid and above it, each with one cell for the category's name.
    static constexpr double RowTitlesWidth = 4;
    static constexpr double ColumnTitlesHeight = 4.25;
    static constexpr double MaxZoom = 2;

    BoardLayout() = default;
    BoardLayout(int categories, int entities) : _categories(categories), _entities(entities) {}

    int Entities() const { return _entities; }
    /// The blocks along the top, and down the left side.
    int Bands() const { return _categories - 1; }
    int GridCells() const { return Bands() * _entities; }
    static int ColumnCategory(int blockColumn) { return blockColumn + 2; }
    int RowCategory(int band) const { return band == 0 ? 1 : _categories - band + 1; }
    /// Each block's column and band, in the order of the level's solution.
    std::vector<QPoint> Blocks() const;

    /// Chooses the cell size for the room there is.
    void Fit(QSizeF bounds, double maxCellSize);
    double CellSize() const { return _cellSize; }
    /// The whole board, titles included.
    QSizeF Size() const;
    /// The window through which the cells are seen.
    QRectF Grid() const;

    double Zoom() const { return _zoom; }
    /// Where the grid's top-left corner is, from that of its window.
    QPointF Shift() const { return _shift * _cellSize; }
    /// Keeps what is under `focus`, a point of the board, in its place as far as the edges allow.
    void ZoomTo(double zoom, QPointF focus);
    void Pan(QPointF delta);

    /// These are on the board, as it is zoomed and panned now.
    QRectF CellRect(QPoint globalCoords) const;
    QRectF RowTitleRect(int row) const;
    QRectF ColumnTitleRect(int column) const;
    QRectF BandTitleRect(int band) const;
    QRectF BlockColumnTitleRect(int blockColumn) const;
    QPoint CoordsAt(QPointF point) const;

private:
    void RestrictInnerGridShift();

    int _categories = 1;
    int _entities = 0;
    double _cellSize = 1;
    double _zoom = 1;
    QPointF _shift;  ///< In unzoomed cells, so that it survives a change of size.
};

}
