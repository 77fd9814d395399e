/*
 * Eases a displayed fraction towards the latest target, frame by frame, while the loading view
 * shows it. One routine at a time does this: a new target clears the running one before starting
 * another.
 */
#include "shell/boot/LoadingScreenController.h"

#include <algorithm>
#include <cmath>

namespace shell {

void LoadingScreenController::Initialize(bool showLogos)
{
    _view = _stage.Show("Shell/LoadingScreenView", framework::Layer::Loading,
                        {{"loading", QVariant::fromValue(this)}, {"showLogos", showLogos}});
}

void LoadingScreenController::ChangeProgress(float percent)
{
    // The exchange stores the new target and yields the old one. After targets 0.3 and 0.6 the bar
    // stands at 0.3 and eases to 0.6.
    Set(_displayed, std::exchange(_target, percent));
    _easing.Clear();
    _easing.Run(Ease());
}

void LoadingScreenController::DeInitialize()
{
    StopUpdateCoroutine();
    _view = {};
}

platform::Routine LoadingScreenController::Ease()
{
    constexpr float Speed = 0.5F;
    // Less than a pixel of the bar. Stopping there lets the game sleep while the consent dialog waits.
    constexpr float Arrived = 0.001F;
    while (std::abs(_target - _displayed) > Arrived) {
        const auto seconds = static_cast<float>(co_await platform::NextFrame());
        // The clamp stops a long frame from overshooting: 3 seconds would give 1.5 of the gap, but
        // 1 lands on the target.
        Set(_displayed, _displayed + (_target - _displayed) * std::clamp(seconds * Speed, 0.0F, 1.0F));
    }
}

}
