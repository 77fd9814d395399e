/*
 * Runs one fade at a time: Show and Hide clear the fade in _fade before they start the Fade
 * routine, which calls done last.
 */
#include "modes/cases/CasesFadeGroup.h"

namespace modes {

using namespace platform;

void CasesFadeGroup::Show(double duration, double delay, Action done)
{
    _fade.Clear();
    SetAlpha(0);
    Set(_shown, true);
    _fade.Run(Fade(true, duration, delay, std::move(done)));
}

void CasesFadeGroup::Hide(double duration, double delay, Action done)
{
    _fade.Clear();
    _fade.Run(Fade(false, duration, delay, std::move(done)));
}

Routine CasesFadeGroup::Fade(bool in, double duration, double delay, Action done)
{
    // Input stops before the delay, so a page that waits to fade takes no clicks.
    SetInteractive(false);
    if (delay > 0)
        co_await Seconds(delay);
    const double target = in ? 1 : 0;
    if (duration > 0) {
        // Starts from the present alpha, so a Hide that interrupts a Show at 0.4 fades from there.
        auto tween = Tween(_alpha, target, duration, in ? _in : _out, [this](double alpha) { SetAlpha(alpha); });
        co_await tween;
    }
    SetAlpha(target);
    Set(_shown, in);
    SetInteractive(in);
    if (done)
        done();
}

void CasesFadeGroup::SetAlpha(double alpha)
{
    _alpha = alpha;
    Q_EMIT alphaChanged();
}

}
