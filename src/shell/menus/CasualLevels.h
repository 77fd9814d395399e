#pragma once

#include "contracts/IAdManager.h"
#include "contracts/IMainMediator.h"
#include "platform/Container.h"
#include "platform/Scope.h"

namespace platform {
class Localization;
}

namespace data {
class ICommonSaveData;
class ILevelMapWrapper;
class ILevelsSaveData;
class IProgressSaveData;
}

namespace shell {

/// What the main menu knows of the ordinary levels, and how it starts one.
class CasualLevels {
public:
    CasualLevels(const data::ILevelMapWrapper& map, data::ICommonSaveData& common,
                 const data::IProgressSaveData& progress, data::ILevelsSaveData& levels,
                 const platform::Localization& localization, platform::Lazy<contracts::IAdManager> ads,
                 platform::Lazy<contracts::IMainMediator> mediator);

    /// -1 when the map has no such section.
    int Count(contracts::Difficulty difficulty) const;
    int Progress(contracts::Difficulty difficulty) const;
    /// Insane exists only in some languages.
    bool IsOffered(contracts::Difficulty difficulty) const;
    /// Whether levels were added after the difficulty had been finished.
    bool HasNewLevels(contracts::Difficulty difficulty) const;

    /// Whether a board is stored, even of a level that has left the map.
    bool HasSnapshot() const;
    /// Where the stored board's level is; nothing when there is none to go on with.
    std::optional<contracts::LevelLocation> Begun() const;
    bool BegunIsFirstNewLevel() const;

    void StartNext(contracts::Difficulty difficulty);
    void Continue();

private:
    void Start(contracts::LevelLocation level, contracts::AdPlacementName placement);

    const data::ILevelMapWrapper& _map;
    data::ICommonSaveData& _common;
    const data::IProgressSaveData& _progress;
    data::ILevelsSaveData& _levels;
    const platform::Localization& _localization;
    platform::Lazy<contracts::IAdManager> _ads;
    platform::Lazy<contracts::IMainMediator> _mediator;
    platform::Scope _starting;
};

}
