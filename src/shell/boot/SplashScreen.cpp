/*
 * Shows the splash view and sets a flag after 2.9 seconds, which the waiter needs to complete.
 * Only the timer in Start sets it, so Start must run.
 */
#include "shell/boot/SplashScreen.h"

namespace shell {

void SplashScreen::Start()
{
    // The last mark's delay, growth and final fade.
    constexpr double MarksSeconds = 0.4 + 2.0 + 0.5;
    _scope.After(MarksSeconds, [this] { Set(_splashCompleted, true); });
    _view = _stage.Show("Shell/SplashScreenView", framework::Layer::Loading, {{"splash", QVariant::fromValue(this)}});
}

void SplashScreenWaiter::Execute()
{
    CompleteAfter(platform::Until([this] { return _splash.SplashCompleted(); }));
}

}
