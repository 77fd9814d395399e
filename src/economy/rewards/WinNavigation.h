#pragma once

#include "contracts/Enums.h"
#include "platform/Container.h"

namespace contracts {
class IAdManager;
class IBlockPuzzleParams;
class IGameState;
class IMainMediator;
}

namespace data {
class CommonGameConfig;
class ICommonSaveData;
class ILevelMapWrapper;
}

namespace economy {

/// Where the win screen and the level-up screen lead.
class WinNavigation {
public:
    WinNavigation(data::ICommonSaveData& common, const data::ILevelMapWrapper& levelMap,
                  const data::CommonGameConfig& config, contracts::IAdManager& ads, contracts::IMainMediator& mediator,
                  contracts::IGameState& level, platform::Lazy<contracts::IBlockPuzzleParams> chapters)
        : _common(common),
          _levelMap(levelMap),
          _config(config),
          _ads(ads),
          _mediator(mediator),
          _level(level),
          _chapters(chapters)
    {}

    /// After the last tutorial level, and when no chapter is open, the way leads to the menu.
    bool LeadsToMenu() const;
    /// Whether only random repeats are left after a level of that difficulty.
    bool LeadsToRandomLevel(contracts::Difficulty passedDifficulty) const;
    /// `done` runs once the menu has been asked for.
    void GoToMainMenu(contracts::Difficulty passedDifficulty, platform::Action done);
    /// Selects the level that follows the won one and starts it, after an interstitial where those are on.
    void GotoNextLevel(bool enabledInterstitial);

private:
    void SelectChapterLevel();
    void SelectNextLevel();

    data::ICommonSaveData& _common;
    const data::ILevelMapWrapper& _levelMap;
    const data::CommonGameConfig& _config;
    contracts::IAdManager& _ads;
    contracts::IMainMediator& _mediator;
    contracts::IGameState& _level;
    platform::Lazy<contracts::IBlockPuzzleParams> _chapters;
};

}
