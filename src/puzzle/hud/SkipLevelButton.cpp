/*
 * Turns the skip service's mode and timer and the count of skip boosters into the state of one
 * button. Only the tutorial flag is kept here: when one of the three sources reports a change,
 * `changed` goes out and the getters read the services afresh. A click goes back to the same
 * service as a request.
 */
#include "puzzle/hud/SkipLevelButton.h"

#include "puzzle/hud/HudServices.h"
#include "puzzle/session/GameState.h"
#include "puzzle/session/LevelSkipService.h"

namespace puzzle {

using contracts::LevelSkipMode;

SkipLevelButton::SkipLevelButton(HudServices& services, LevelSkipService& skipService)
    : _services(services), _skipService(skipService), _onTutorial(services.IsTutorialLevel())
{
    _scope.Listen(_skipService.SkipMode(), [this] { UpdateState(); });
    _scope.Listen(_skipService.SkipTimer(), [this] { UpdateState(); });
    _scope.Listen(_services.Hints.HintsAmountChanged, [this] { UpdateState(); });
}

bool SkipLevelButton::IsVisible() const
{
    return !_onTutorial && _skipService.CurrentSkipMode() != LevelSkipMode::None;
}

bool SkipLevelButton::IsRewarded() const
{
    return _skipService.CurrentSkipMode() == LevelSkipMode::Rewarded;
}

int SkipLevelButton::SecondsLeft() const
{
    const bool waits = _skipService.CurrentSkipMode() == LevelSkipMode::Interstitial;
    // A timer below zero still reads as 0.
    return waits ? std::max(0, _skipService.SkipTimer().Value()) : 0;
}

int SkipLevelButton::Boosters() const
{
    return std::max(0, _services.Hints.HintsSkip());
}

void SkipLevelButton::Click(const QString& place, bool useSkipBooster)
{
    // A finished level can be skipped only if it was lost.
    if (!_services.IsLevelFinished() || _services.Game.LevelFailed())
        _skipService.RequestSkipLevel(place.toStdString(), useSkipBooster);
}

}
