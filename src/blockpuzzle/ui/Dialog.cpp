/*
 * Runs its fades in `_fade`, which is cleared first so that two never compete for the opacity.
 */
#include "blockpuzzle/ui/Dialog.h"

#include "platform/Tween.h"

namespace blockpuzzle {

using namespace platform;

void Dialog::Show()
{
    _fade.Clear();
    _fade.Run(Fade(0, 1));
    Set(_active, true);
    SetInteractable(true);
}

void Dialog::Hide()
{
    if (!_active)
        return;
    SetInteractable(false);
    _fade.Clear();
    _fade.Run(FadeOut());
}

void Dialog::HideAtOnce()
{
    // Drops a running `FadeOut` as well, so `Hidden` is not raised on this path.
    _fade.Clear();
    SetInteractable(false);
    Set(_active, false);
}

Routine Dialog::Fade(double from, double to)
{
    return Tween(from, to, _fadeDuration, DefaultEase, [this](double opacity) {
        _opacity = opacity;
        Q_EMIT opacityChanged();
    });
}

Routine Dialog::FadeOut()
{
    // Starts from the current opacity, so hiding a half-shown dialog causes no jump.
    co_await Fade(_opacity, 0);
    Set(_active, false);
    Hidden.Raise();
}

}
