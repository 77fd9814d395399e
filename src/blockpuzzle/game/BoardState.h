#pragma once

#include "blockpuzzle/game/TurnResults.h"

#include <array>
#include <string>

namespace blockpuzzle {

/// The cells of the board and the rules of placing and clearing.
class BoardState {
public:
    static constexpr int Size = 9;
    static constexpr int SquareSize = 3;
    static constexpr int CellCount = Size * Size;

    static constexpr std::uint8_t Vacant = 0;
    static constexpr std::uint8_t Occupied = 1;
    /// Like any other value, it takes no piece and completes no line.
    static constexpr std::uint8_t OutOfPlay = 9;

    explicit BoardState(std::uint8_t everyCell = Vacant) { _state.fill(everyCell); }
    bool operator==(const BoardState&) const = default;

    static int GetIndex(Coord cell) { return cell.X + cell.Y * Size; }
    static Coord CoordAt(int index) { return {index % Size, index / Size}; }
    static bool Contains(Coord cell) { return cell.X >= 0 && cell.X < Size && cell.Y >= 0 && cell.Y < Size; }
    static Coords GetRowCoordsAt(int row) { return Area({0, row}, Size, 1); }
    static Coords GetColumnCoordsAt(int column) { return Area({column, 0}, 1, Size); }
    static Coords GetSquareCoordsAt(Coord cell);

    /// Both are false off the board.
    bool IsVacant(Coord cell) const { return Holds(cell, Vacant); }
    bool IsOccupied(Coord cell) const { return Holds(cell, Occupied); }
    bool AreOccupied(const Coords& cells) const;
    Coords GetOccupiedCoords() const;

    bool CanPlace(const Coords& shape, Coord offset = {}) const;
    bool HasVacantPlaceFor(const Coords& shape) const;
    void OccupyCoords(const Coords& cells) { Fill(cells, Occupied); }
    void ReleaseCoords(const Coords& cells) { Fill(cells, Vacant); }
    /// The rows and columns through `placed`, and with `squares` the squares anywhere, that are full once it is filled.
    ClearLinesResult LinesCompletedBy(const Coords& placed, bool squares) const;

    /// Base64 of the gzipped cells.
    std::string CompressedState() const;
    /// Throws unless the text unpacks to exactly one board.
    static BoardState FromCompressedState(const std::string& text);

private:
    static Coords Area(Coord corner, int width, int height);
    bool Holds(Coord cell, std::uint8_t value) const { return Contains(cell) && _state[GetIndex(cell)] == value; }
    void Fill(const Coords& cells, std::uint8_t value);

    std::array<std::uint8_t, CellCount> _state;
};

}
