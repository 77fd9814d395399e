#pragma once

#include "contracts/IAdManager.h"
#include "contracts/IAnalyticsManager.h"
#include "contracts/IMainMediator.h"
#include "data/config/CommonGameConfig.h"
#include "data/levels/ILevelMapWrapper.h"
#include "data/saves/ICommonSaveData.h"
#include "data/saves/IHintSaveData.h"
#include "data/saves/ILevelsSaveData.h"
#include "data/saves/IProgressSaveData.h"
#include "data/saves/ISaveService.h"

namespace data {
class Preferences;
class TutorialMap;
}

namespace framework {
class Stage;
}

namespace platform {
class InputSwitch;
}

namespace puzzle {

class GameState;
class LevelSkipService;

/// The collaborators that the parts of a level's session share. All are lazy, since most of them call back in.
class SessionServices {
    platform::Container& _container;

public:
    explicit SessionServices(platform::Container& container) : _container(container) {}

    /// Where the map files the level.
    contracts::LevelLocation Locate(const std::string& levelId) const
    {
        return {Map->GetLevelDifficulty(levelId), Map->GetLevelLocation(levelId)};
    }

    platform::Lazy<contracts::IAdManager> Ads{_container};
    platform::Lazy<contracts::IAnalyticsManager> Analytics{_container};
    platform::Lazy<contracts::IMainMediator> Mediator{_container};
    platform::Lazy<data::CommonGameConfig> Config{_container};
    platform::Lazy<data::Preferences> Preferences{_container};
    platform::Lazy<data::ILevelMapWrapper> Map{_container};
    platform::Lazy<data::TutorialMap> Tutorials{_container};
    platform::Lazy<data::ISaveService> Save{_container};
    platform::Lazy<data::ICommonSaveData> Common{_container};
    platform::Lazy<data::IHintSaveData> Hints{_container};
    platform::Lazy<data::ILevelsSaveData> Levels{_container};
    platform::Lazy<data::IProgressSaveData> Progress{_container};
    platform::Lazy<platform::InputSwitch> Input{_container};
    platform::Lazy<framework::Stage> Stage{_container};
    platform::Lazy<GameState> Game{_container};
    platform::Lazy<LevelSkipService> Skip{_container};
};

}
