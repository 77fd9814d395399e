/*
 * Steps a value along an easing curve by adding up frame durations. A duration of zero goes
 * straight to the final `apply`.
 */
#include "platform/Tween.h"

#include <cmath>

namespace platform {

Routine Tween(double from, double to, double seconds, Ease ease, std::function<void(double)> apply)
{
    constexpr double RoundingSlack = 1e-6;
    const QEasingCurve curve(ease);
    double elapsed = 0;
    // Ten frames of 0.1 add up to slightly less than 1; without the slack that would cost an extra
    // frame.
    while (elapsed + RoundingSlack < seconds) {
        apply(std::lerp(from, to, curve.valueForProgress(elapsed / seconds)));
        elapsed += co_await NextFrame();
    }
    apply(to);
}

}
