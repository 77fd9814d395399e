#pragma once

#include "contracts/Payloads.h"
#include "platform/Container.h"

namespace contracts {
class IBlockPuzzleParams;
}

namespace data {
class CommonGameConfig;
}

namespace puzzle {

class HudServices;

/// Which level follows a won one.
class NextLevelRule {
public:
    NextLevelRule(HudServices& services, data::CommonGameConfig& config,
                  platform::Lazy<contracts::IBlockPuzzleParams> blockPuzzle)
        : _services(services), _config(config), _blockPuzzle(blockPuzzle)
    {}

    /// Selects the next level and starts it, after an interstitial where those are on.
    void Play(contracts::LevelLocation won);
    /// Whether only random repeats are left after a level of that difficulty.
    bool IsRandom(contracts::Difficulty difficulty) const;

private:
    void SelectInChapter();
    void SelectAfter(contracts::LevelLocation won);

    HudServices& _services;
    data::CommonGameConfig& _config;
    platform::Lazy<contracts::IBlockPuzzleParams> _blockPuzzle;
};

}
