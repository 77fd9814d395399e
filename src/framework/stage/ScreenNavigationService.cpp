/*
 * Moves between scenes by name through Scenes, and asks for a restart or for minimising by raising
 * life-cycle events that others carry out.
 */
#include "framework/stage/ScreenNavigationService.h"

#include "platform/LifeCycle.h"
#include "platform/Scenes.h"

namespace framework {

std::string ScreenNavigationService::GameScene() const
{
    return _scenes.ActiveScene() == GameSceneName ? GameSceneName : "";
}

void ScreenNavigationService::GoToMainMenuWithCallback(platform::Action onLoad)
{
    _scenes.Load(MainMenuSceneName, std::move(onLoad));
}

void ScreenNavigationService::GoToDailyChallenges()
{
    _scenes.Load(DailyChallengesSceneName);
}

void ScreenNavigationService::GoToSplashScreen()
{
    // No scene is loaded here: the restart is only requested, after the delay.
    _scope.After(1, [this] { _lifeCycle.RestartRequested.Raise(); });
}

void ScreenNavigationService::Minimize()
{
    platform::Log::Warning("Minimized!");
    _lifeCycle.MinimizeRequested.Raise();
}

}
