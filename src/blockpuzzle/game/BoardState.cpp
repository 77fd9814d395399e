/*
 * Implements the board's rules on a flat array of cells, stored row by row. Placing is tested cell
 * by cell, and completed lines are found on a filled copy, so asking about a move does not change
 * the board. The same array, one byte for each cell, is what gets packed into text and read back.
 */
#include "blockpuzzle/game/BoardState.h"

#include "platform/Gzip.h"

#include <QByteArray>

#include <algorithm>
#include <stdexcept>

namespace blockpuzzle {

Coords BoardState::Area(Coord corner, int width, int height)
{
    Coords cells;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y)
            cells.insert(corner + Coord{x, y});
    }
    return cells;
}

Coords BoardState::GetSquareCoordsAt(Coord cell)
{
    // The remainders lead back to the square's corner: cell 7, 4 gives 6, 3.
    return Area(cell - Coord{cell.X % SquareSize, cell.Y % SquareSize}, SquareSize, SquareSize);
}

bool BoardState::AreOccupied(const Coords& cells) const
{
    return std::ranges::all_of(cells, [this](Coord cell) { return IsOccupied(cell); });
}

Coords BoardState::GetOccupiedCoords() const
{
    Coords occupied;
    for (int index = 0; index < CellCount; ++index) {
        if (_state[index] == Occupied)
            occupied.insert(CoordAt(index));
    }
    return occupied;
}

bool BoardState::CanPlace(const Coords& shape, Coord offset) const
{
    return std::ranges::all_of(shape, [&](Coord cell) { return IsVacant(cell + offset); });
}

bool BoardState::HasVacantPlaceFor(const Coords& shape) const
{
    // Offsets are never negative, so a shape should touch column 0 and row 0 of its own
    // coordinates. One that starts at column 1 is not tried against the left edge.
    for (int index = 0; index < CellCount; ++index) {
        if (CanPlace(shape, CoordAt(index)))
            return true;
    }
    return false;
}

void BoardState::Fill(const Coords& cells, std::uint8_t value)
{
    // Cells must lie on the board. Column 9 of row 0 has index 9, which belongs to column 0 of row
    // 1, so at() does not notice it.
    for (const auto cell : cells)
        _state.at(GetIndex(cell)) = value;
}

ClearLinesResult BoardState::LinesCompletedBy(const Coords& placed, bool squares) const
{
    auto after = *this;
    after.OccupyCoords(placed);

    ClearLinesResult result;
    const auto collect = [&](Coords line, int& count) {
        if (!after.AreOccupied(line))
            return;
        ++count;
        // The set keeps a shared cell once: a full row and a full column give 17 cells, though
        // each is counted as a line.
        result.ClearedCoords.merge(line);
    };
    for (int line = 0; line < Size; ++line) {
        if (std::ranges::count(placed, line, &Coord::Y) > 0)
            collect(GetRowCoordsAt(line), result.RowsAssembled);
        if (std::ranges::count(placed, line, &Coord::X) > 0)
            collect(GetColumnCoordsAt(line), result.ColumnsAssembled);
    }
    for (int x = 0; squares && x < Size; x += SquareSize) {
        for (int y = 0; y < Size; y += SquareSize)
            collect(GetSquareCoordsAt({x, y}), result.SquaresAssembled);
    }
    return result;
}

std::string BoardState::CompressedState() const
{
    const auto packed = platform::gzip::Compress(std::string(_state.begin(), _state.end()));
    return QByteArray::fromStdString(packed).toBase64().toStdString();
}

BoardState BoardState::FromCompressedState(const std::string& text)
{
    const auto packed = QByteArray::fromBase64(QByteArray::fromStdString(text)).toStdString();
    // Decoding skips characters that are not Base64 instead of failing, so the gzip signature is
    // what tells foreign text apart.
    if (!packed.starts_with("\x1F\x8B"))
        throw std::invalid_argument("self is not compressed.");
    const auto bytes = platform::gzip::Decompress(packed, CellCount);
    if (!bytes || bytes->size() != CellCount)
        throw std::invalid_argument("The cells do not unpack to one board.");
    BoardState board;
    std::ranges::copy(*bytes, board._state.begin());
    return board;
}

}
