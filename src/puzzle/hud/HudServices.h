#pragma once

#include "contracts/IAdManager.h"
#include "contracts/IAnalyticsManager.h"
#include "contracts/IMainMediator.h"
#include "data/config/Preferences.h"
#include "data/levels/ILevelMapWrapper.h"
#include "data/saves/ICommonSaveData.h"
#include "data/saves/IHintSaveData.h"
#include "framework/sound/AudioManager.h"

namespace puzzle {

class GameState;

/// The services that nearly every control and dialog of a level works with, and what they all ask of them.
class HudServices {
public:
    HudServices(GameState& game, data::ICommonSaveData& common, data::IHintSaveData& hints, data::ILevelMapWrapper& map,
                data::Preferences& preferences, contracts::IAdManager& ads, contracts::IAnalyticsManager& analytics,
                contracts::IMainMediator& mediator, framework::AudioManager& audio)
        : Game(game),
          Common(common),
          Hints(hints),
          Map(map),
          Preferences(preferences),
          Ads(ads),
          Analytics(analytics),
          Mediator(mediator),
          Audio(audio)
    {}

    std::string LevelId() const;
    bool IsTutorialLevel() const { return Map.IsTutorial(LevelId()); }
    bool IsLevelFinished() const;
    bool IsSelected(contracts::Difficulty difficulty) const { return Common.SelectedDifficulty() == difficulty; }
    /// The section under which the level in play is named and numbered.
    contracts::Difficulty NumberingSection() const;

    /// False when the header holds both the name of the level and the mistakes counter.
    bool HeaderHasRoom() const;

    /// Offers the interstitial of `placement`, or of `inCases` on a case level. `then` always runs.
    void ShowInterstitial(contracts::AdPlacementName placement, contracts::AdPlacementName inCases,
                          platform::Action then) const;
    /// Leaves the level for the menu that it belongs to.
    void LeaveLevel() const;

    GameState& Game;
    data::ICommonSaveData& Common;
    data::IHintSaveData& Hints;
    data::ILevelMapWrapper& Map;
    data::Preferences& Preferences;
    contracts::IAdManager& Ads;
    contracts::IAnalyticsManager& Analytics;
    contracts::IMainMediator& Mediator;
    framework::AudioManager& Audio;
};

}
