#pragma once

#include "platform/Scope.h"

#include <string>

namespace platform {
class Scenes;
struct LifeCycle;
}

namespace framework {

/// Changes scenes, restarts the game and sends it to the background.
class ScreenNavigationService {
public:
    static constexpr auto SplashScreenSceneName = "CoreLoadingScene";
    static constexpr auto MainMenuSceneName = "Main Menu";
    static constexpr auto GameSceneName = "Game";
    static constexpr auto DailyChallengesSceneName = "Daily Challenges";

    ScreenNavigationService(platform::Scenes& scenes, platform::LifeCycle& lifeCycle)
        : _scenes(scenes), _lifeCycle(lifeCycle)
    {}

    /// The name of the "Game" scene while it is loaded, else empty.
    std::string GameScene() const;

    void GoToMainMenuWithCallback(platform::Action onLoad = {});
    void GoToDailyChallenges();
    /// A full restart, one second from now.
    void GoToSplashScreen();
    void Minimize();

private:
    platform::Scenes& _scenes;
    platform::LifeCycle& _lifeCycle;
    platform::Scope _scope;
};

}
