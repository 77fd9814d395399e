/*
 * Declares the loader that drives the start-up sequence, from Initialize until IsDone turns true.
 */
#pragma once

#include "framework/commands/WaitersController.h"
#include "platform/Scenes.h"
#include "shell/boot/AppSubLoadersController.h"
#include "shell/boot/LoadingScreenController.h"
#include "shell/boot/SplashScreen.h"

namespace shell {

/// Takes the game from its first frame to its first screen.
class CustomAppLoader final : public platform::IInitializable {
public:
    CustomAppLoader(framework::IWaitersController& waiters, AppSubLoadersController& subLoaders, SplashScreen& splash,
                    std::unique_ptr<LoadingScreenController> loadingScreen, platform::Scenes& scenes,
                    framework::Stage& stage);

    void Initialize() override;
    // Turns true only at the end of Load, after the splash and the loading screen are gone, not
    // when the bar reaches 1.
    bool IsDone() const { return _done; }

    /// Whether the framework's splash and the loading screen's logos are shown.
    bool UseOrbantaLoadings = true;

private:
    platform::Routine Load();
    platform::Routine PlayFrameworkSplash();
    // Needs the waiters to have ended, since it moves the bar on from their end value.
    platform::Routine RunSubLoaders();

    framework::IWaitersController& _waiters;
    AppSubLoadersController& _subLoaders;
    SplashScreen& _splash;
    std::unique_ptr<LoadingScreenController> _loadingScreen;
    platform::Scenes& _scenes;
    framework::Stage& _stage;
    bool _done = false;
    // Declared last and so destroyed first, before the members that the running Load uses.
    platform::Scope _scope;
};

}
