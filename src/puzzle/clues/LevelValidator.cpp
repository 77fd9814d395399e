/*
 * On each block change, has the rules judge the whole board again, reaching the game state only at
 * that moment.
 */
#include "puzzle/clues/LevelValidator.h"

#include "puzzle/board/CellBlock.h"
#include "puzzle/clues/ILevelValidatorParams.h"
#include "puzzle/session/GameState.h"

namespace puzzle {

LevelValidator::LevelValidator(platform::Lazy<GameState> gameState, ILevelValidatorParams& params)
    : _boardChanged(
          CellBlock::Changed.Subscribe([gameState, &params](const auto&) { params.CheckClueCondition(*gameState); }))
{}

}
