#include "shell/flow/LevelJump.h"

#include "blockpuzzle/BlockPuzzleGameHandler.h"
#include "data/saves/ICommonSaveData.h"
#include "puzzle/session/GameState.h"

namespace shell {

void LevelJump::To(contracts::LevelLocation level)
{
    // Otherwise a level chosen from within a chapter would count as one of the chapter's.
    _common.SetGameCustomMode(contracts::GameCustomMode::NORMAL);
    _common.SetSelectedDifficulty(level.Difficulty);
    _common.SetSelectedLevelIndex(level.Index);
    puzzle::GameState::level_override = level.Index;

    _blockPuzzle.StopGame();
    _mediator.DisposeLevel();
    _mediator.ClosePauseScreen();
    _mediator.CloseSettings();
    _mediator.RelaunchLevel("main");
}

}
