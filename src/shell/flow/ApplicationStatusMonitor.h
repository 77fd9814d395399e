#pragma once

#include "shell/flow/SoftLaunchAdvert.h"

namespace platform {
class Clock;
class Scenes;
struct LifeCycle;
}

namespace data {
class CommonGameConfig;
class ISaveService;
}

namespace shell {

/// Reacts to the player's leaving, coming back and quitting. It is created with the main menu's scene and stays.
class ApplicationStatusMonitor {
public:
    ApplicationStatusMonitor(const platform::LifeCycle& lifeCycle, const platform::Clock& clock,
                             const platform::Scenes& scenes, const data::CommonGameConfig& config,
                             data::ISaveService& saves, const data::ICommonSaveData& common,
                             contracts::IMainMediator& mediator, SoftLaunchAdvert& advert);

private:
    void OnStateChanged(bool paused);
    bool AllowedChangeScene() const;

    const platform::Clock& _clock;
    const platform::Scenes& _scenes;
    const data::CommonGameConfig& _config;
    const data::ICommonSaveData& _common;
    contracts::IMainMediator& _mediator;
    /// A departure and a return are each told twice, as focus and as pause. The first of each counts.
    std::optional<double> _leftAt;
    platform::Scope _scope;
};

}
