/*
 * Runs the start-up sequence and moves the loading bar along with it. Initialize loads the splash
 * scene and starts Load, which plays the optional framework splash, runs the waiters, then the
 * sub-loaders, and finally removes both loading displays. The waiters come first because they
 * fetch and apply the configuration.
 */
#include "shell/boot/CustomAppLoader.h"

#include "framework/stage/ScreenNavigationService.h"

namespace shell {

using namespace platform;

namespace {

// The bar stands at 0.25 while the waiters run and jumps to 0.55 after them. The sub-loaders fill
// the rest.
constexpr float StepsBegun = 0.25F;
constexpr float StepsEnded = 0.55F;
constexpr double FrameworkSplashSeconds = 2.5;
constexpr double SplashDestroyDelay = 0.5;

/// Waits for the command's end, whatever its result.
Routine RunToEnd(framework::AbstractCommand& command)
{
    command.Execute();
    // A command may finish inside Execute. Its Completed event has then already passed, and
    // waiting for the next one would never end.
    if (!command.IsCompleted())
        co_await Next(command.Completed);
}

}

CustomAppLoader::CustomAppLoader(framework::IWaitersController& waiters, AppSubLoadersController& subLoaders,
                                 SplashScreen& splash, std::unique_ptr<LoadingScreenController> loadingScreen,
                                 Scenes& scenes, framework::Stage& stage)
    : _waiters(waiters),
      _subLoaders(subLoaders),
      _splash(splash),
      _loadingScreen(std::move(loadingScreen)),
      _scenes(scenes),
      _stage(stage)
{}

void CustomAppLoader::Initialize()
{
    _scenes.Load(framework::ScreenNavigationService::SplashScreenSceneName);
    _splash.Start();
    _scope.Run(Load());
}

Routine CustomAppLoader::Load()
{
    if (UseOrbantaLoadings)
        co_await PlayFrameworkSplash();
    _loadingScreen->Initialize(UseOrbantaLoadings);
    co_await NextFrame();

    _loadingScreen->ChangeProgress(StepsBegun);
    Log::Info("Loading sequence _waiters_controller [WaitersController]");
    co_await RunToEnd(_waiters.GetWaitersLoader());
    _loadingScreen->ChangeProgress(StepsEnded);
    co_await RunSubLoaders();
    _loadingScreen->ChangeProgress(1);

    co_await Seconds(SplashDestroyDelay);
    _splash.Destroy();
    _loadingScreen->DeInitialize();
    _done = true;
}

Routine CustomAppLoader::PlayFrameworkSplash()
{
    const auto view =
        _stage.Show("Shell/FrameworkSplashView", framework::Layer::Loading, {{"seconds", FrameworkSplashSeconds}});
    co_await Seconds(FrameworkSplashSeconds);
}

Routine CustomAppLoader::RunSubLoaders()
{
    const auto group = _subLoaders.GetLoader();
    // Maps the group's 0 to 1 onto the rest of the bar: 0.5 becomes 0.55 + 0.45 * 0.5 = 0.775.
    // Subscribed before Execute, so that early progress is not missed.
    const auto progress = _subLoaders.LoadingProgress.Subscribe(
        [this](float value) { _loadingScreen->ChangeProgress(StepsEnded + (1 - StepsEnded) * value); });
    Log::Info("App_sub_loaders [{}]", group->Name());
    group->Execute();
    if (!group->IsCompleted()) {
        co_await Next(group->Completed);
        // Leave the group's own call before it is destroyed.
        co_await NextFrame();
    }
    _subLoaders.Dispose();
}

}
