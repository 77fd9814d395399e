#pragma once

#include "economy/ads/AdServices.h"

namespace platform {
class Scenes;
}

namespace framework {
class UIManager;
}

namespace data {
class ILevelMapWrapper;
}

namespace economy {

/// Keeps the banner to play, and away from tutorials, results and menus.
class BannerKeeper {
public:
    BannerKeeper(AdServices& services, framework::UIManager& ui, platform::Scenes& scenes,
                 const data::ILevelMapWrapper& levelMap)
        : _services(services), _ui(ui), _scenes(scenes), _levelMap(levelMap)
    {}

    /// Takes a text like {"android": 2}: the levels to play before the first banner.
    void Start(const std::string& minimumLevelSettings);
    bool IsAllowed() const;
    void Display();

private:
    void ReadMinimumLevel(const std::string& settings);
    void Toggle();
    void Hide();
    void OnBannerLoaded();
    bool BelongsOnScreen() const;
    bool IsOff() const;
    bool IsTutorialInPlay() const;

    AdServices& _services;
    framework::UIManager& _ui;
    platform::Scenes& _scenes;
    const data::ILevelMapWrapper& _levelMap;
    int _minimumLevel = 2;
    platform::Scope _scope;
};

}
