#pragma once

#include "support/GameDriver.h"

namespace puzzle {
class Cell;
}

namespace support {

std::string LevelInPlay(GameDriver& game);
/// The n-th of the deciding cells, and the false cell beside it in its row.
puzzle::Cell& TrueCell(GameDriver& game, int index);
puzzle::Cell& WrongCell(GameDriver& game, int index);
/// The cell at a column and row of the whole board in play.
puzzle::Cell& CellAt(GameDriver& game, QPoint globalCoords);
/// The view that draws the cell.
QQuickItem& CellView(GameDriver& game, const puzzle::Cell& cell);
/// The cells of the level's solution that decide the result, block by block.
std::vector<puzzle::Cell*> DecidingCells(GameDriver& game);

/// Starts a level of the map directly, from the menu or from another level, and waits for its board.
void OpenLevelById(GameDriver& game, const std::string& levelId);
/// Steps until the level's board takes input.
void WaitForBoard(GameDriver& game);
/// Steps until a level has begun and input is on, which also waits out a result screen or a wave.
void WaitForLevel(GameDriver& game);

void TapCell(GameDriver& game, const puzzle::Cell& cell);
/// Taps until the cell shows a check. Under limited mistakes that is one guess, with the switcher on its check side.
void CheckCell(GameDriver& game, const puzzle::Cell& cell);

/// Wins the level in play by taps, from a board without wrong checks. Returns at the winning tap, before the wave.
void SolveLevel(GameDriver& game);
/// Loses the untouched level in play by taps, under either rule set. Returns at the losing tap.
void LoseLevel(GameDriver& game);

}
