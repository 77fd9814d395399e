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

class ApplovinAdConfig;

/// Keeps the banner to play, and away from tutorials, results and menus.
class BannerKeeper {
public:
    BannerKeeper(AdServices& services, framework::UIManager& ui, platform::Scenes& scenes,
                 const data::ILevelMapWrapper& levelMap, const ApplovinAdConfig& config)
        : _services(services), _ui(ui), _scenes(scenes), _levelMap(levelMap), _config(config)
    {}

    /// Takes a text like {"android": 2}: the levels to play before the first banner.
    void Start(const std::string& minimumLevelSettings);
    /// Without a unit id no banner can ever load, so layouts leave no strip for one.
    bool NeedsRoom() const;
    void Display();

private:
    void ReadMinimumLevel(const std::string& settings);
    bool IsAllowed() const;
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
    const ApplovinAdConfig& _config;
    int _minimumLevel = 2;
    platform::Scope _scope;
};

}
