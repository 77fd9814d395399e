#pragma once

#include "platform/Container.h"

namespace puzzle {

class GameState;
class ILevelValidatorParams;

/// Evaluates the clue rules after every change on the board.
class LevelValidator {
public:
    LevelValidator(platform::Lazy<GameState> gameState, ILevelValidatorParams& params);

private:
    platform::Connection _boardChanged;
};

}
