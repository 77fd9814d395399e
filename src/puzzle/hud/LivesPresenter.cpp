/*
 * Turns the remaining lives into a count of mistakes: 3 lives at most with 2 left shows 1.
 */
#include "puzzle/hud/LivesPresenter.h"

#include "puzzle/hud/HudServices.h"
#include "puzzle/session/GameState.h"

namespace puzzle {

LivesPresenter::LivesPresenter(HudServices& services)
    : _services(services), _visible(services.Preferences.LimitMistakes() && !services.IsTutorialLevel())
{
    // A hidden counter never listens, and its numbers stay at zero.
    if (!_visible)
        return;
    _scope.Listen(_services.Game.LivesAmountChanged,
                  [this](const LivesAmountChangedEventArgs& args) { UpdateText(args); });
    // Silent, so the first filling does not emit punched.
    UpdateText({.Decreased = false, .Silent = true});
}

void LivesPresenter::UpdateText(const LivesAmountChangedEventArgs& args)
{
    _maxLives = _services.Game.MaxLives();
    _mistakes = _maxLives - _services.Game.Lives();
    Q_EMIT changed();
    if (!args.Silent)
        Q_EMIT punched(args.Decreased);
}

}
