/*
 * Drives the real game into the block puzzle for tests. Enter goes in from the main menu, and
 * Resume first stores a board, a roster and a score so that the game starts from them. The
 * accessors fetch the live objects from the game's container.
 */
#pragma once

#include "blockpuzzle/BlockPuzzleGameHandler.h"
#include "blockpuzzle/persistence/BlockPuzzleAttempt.h"
#include "blockpuzzle/persistence/BlockPuzzleUserData.h"
#include "blockpuzzle/views/Board.h"
#include "blockpuzzle/views/Roster.h"
#include "contracts/IMainMediator.h"
#include "support/BlockPlayer.h"
#include "support/ReturningPlayer.h"

namespace blockpuzzle {

/// The whole game, with short cuts into the mini-game.
struct BlockGame {
    /// From the main menu.
    void Enter()
    {
        game.Get<contracts::IMainMediator>().CloseMainMenu();
        Handler().StartGame(contracts::AdPlacementName::BlockPuzzleNewGameMainScreen);
        game.Step(0.6);
    }

    /// Starts the program and resumes a run that was stored like this.
    void Resume(const Coords& filled, RosterState pieces, std::uint64_t score = 0)
    {
        support::StartAtMenu(game);
        // The record and the run are written once the program is up but before Enter, since
        // StartGame must already find them.
        Record().SetTutorialFinished();
        BoardState board;
        board.OccupyCoords(filled);
        Attempt().SetBoardState(board);
        Attempt().SetRosterState(std::move(pieces));
        Attempt().Score.Set(score);
        Enter();
    }

    BlockPuzzleGameHandler& Handler() { return game.Get<BlockPuzzleGameHandler>(); }
    BlockPuzzleAttempt& Attempt() { return game.Get<BlockPuzzleAttempt>(); }
    BlockPuzzleUserData& Record() { return game.Get<BlockPuzzleUserData>(); }
    // Reads the board in play, not the stored attempt.
    Coords Filled() { return game.Get<Board>().State().GetOccupiedCoords(); }
    const Shape& Piece(int slot) { return game.Get<Roster>().At(slot); }

    support::GameDriver game;
    // Declared after game because it is built from it.
    support::BlockPlayer player{game};
};

}
