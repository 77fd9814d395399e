#pragma once

#include "support/GameDriver.h"

#include <QPoint>

namespace support {

/// Plays the level on screen by taps, under either rule set. It knows the solution; cells go by board coordinates.
class PuzzlePlayer {
public:
    explicit PuzzlePlayer(GameDriver& game) : _game(game) {}

    std::string LevelId();
    /// Steps until a level is on screen and takes input.
    void WaitForLevel();

    QString CellName(QPoint cell);
    /// The cells of the top band that go together, block by block, each from its top row down.
    std::vector<QPoint> TrueCells();
    /// The cell to the right of a true one, wrapping round within its block.
    QPoint Beside(QPoint cell);

    /// Puts a check into an empty cell. When mistakes are limited the switch must be on check.
    void Check(QPoint cell);
    /// Checks whatever true cells are still unchecked.
    void Solve();
    /// Fills the board wrongly, or makes mistakes until no life is left.
    void Lose();

private:
    GameDriver& _game;
};

}
