#pragma once

#include "contracts/IMainMediator.h"

namespace data {
class ICommonSaveData;
}

namespace blockpuzzle {
class BlockPuzzleGameHandler;
}

namespace shell {

/// Starts a chosen level from the settings, whatever is being played beneath them.
class LevelJump {
public:
    LevelJump(contracts::IMainMediator& mediator, data::ICommonSaveData& common,
              blockpuzzle::BlockPuzzleGameHandler& blockPuzzle)
        : _mediator(mediator), _common(common), _blockPuzzle(blockPuzzle)
    {}

    void To(contracts::LevelLocation level);

private:
    contracts::IMainMediator& _mediator;
    data::ICommonSaveData& _common;
    blockpuzzle::BlockPuzzleGameHandler& _blockPuzzle;
};

}
