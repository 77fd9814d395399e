#pragma once

#include "blockpuzzle/game/Coord.h"
#include "support/GameDriver.h"

#include <optional>

namespace support {

/// Plays the block puzzle on screen by dragging, as a person would.
class BlockPlayer {
public:
    struct Move {
        int Slot;
        blockpuzzle::Coord Corner;  ///< Where the bottom left of the piece's box goes.
    };

    explicit BlockPlayer(GameDriver& game) : _game(game) {}

    /// Picks a piece up and holds it over the board.
    void Hover(Move move);
    /// Lets go, without waiting for the turn.
    void Drop();
    /// Makes a move and waits for the turn's end.
    void Play(Move move);
    void WaitForInput();

    /// The first place for the first piece that fits.
    std::optional<Move> FindMove();
    /// Up to the completion dialog, which it leaves open.
    void PlayTutorialSteps();
    void PassTutorial();
    void PlayUntilStuck();

private:
    GameDriver& _game;
    QPointF _finger;
};

}
