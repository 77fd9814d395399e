/*
 * Carries out the choices of the pause menu. Leaving and restarting pass through an interstitial,
 * and their callbacks capture services, not the menu, which may be closed by then.
 */
#include "puzzle/hud/PauseMenu.h"

#include "contracts/PauseMenuState.h"
#include "puzzle/clues/ILevelValidatorParams.h"
#include "puzzle/hud/HudServices.h"
#include "puzzle/hud/LevelRestart.h"
#include "puzzle/session/GameState.h"

namespace puzzle {

using namespace contracts;

PauseMenu::PauseMenu(HudServices& services, LevelRestart& restart, ILevelValidatorParams& clueRules,
                     std::unique_ptr<SkipLevelButton> skip)
    : _services(services),
      _restart(restart),
      _clueRules(clueRules),
      _skip(std::move(skip)),
      _tutorial(services.IsTutorialLevel())
{}

void PauseMenu::ShowPanel(bool showInstant)
{
    UIPanel::ShowPanel(showInstant);
    PauseMenuState::IgnoreToggle = false;
}

bool PauseMenu::CanLeave() const
{
    return !_tutorial || _services.Common.TutorialsFinished();
}

void PauseMenu::GoToMainMenu()
{
    // Blocks further taps while the interstitial is up.
    SetInteractable(false);
    _services.ShowInterstitial(AdPlacementName::GameMenuMainScreen, AdPlacementName::GameMenuMainScreenCases,
                               [&services = _services] {
                                   services.Mediator.ClosePauseScreen();
                                   services.LeaveLevel();
                               });
}

void PauseMenu::GoToSettings()
{
    // Set before Hide, so anything the hiding sets off already sees it; the next ShowPanel clears
    // it.
    PauseMenuState::IgnoreToggle = true;
    Hide();
    _services.Mediator.ShowSettings();
}

void PauseMenu::Restart()
{
    // Reported first, while the marks still stand, since Prepare clears them.
    _restart.ReportFailure("restart");
    _restart.Prepare();
    _services.Game.Restart();
    _services.ShowInterstitial(
        AdPlacementName::GameMenuRestart, AdPlacementName::GameMenuRestartCases,
        [&mediator = _services.Mediator] { mediator.RelaunchLevel(GameState::PlacementStartGamePause); });
    // Outside the callback, so hiding and clearing the clues do not wait for the ad to end.
    Hide();
    _clueRules.ClearCluesState();
}

void PauseMenu::RestartTutorial()
{
    _services.Game.StopTutorial();
    // An unfinished tutorial gets the full restart. A replayed one is only selected and
    // relaunched, with no failure report, restart count or ad.
    if (!_services.Common.TutorialsFinished()) {
        Restart();
        return;
    }
    _restart.SelectSameLevel();
    _services.Mediator.RelaunchLevel(GameState::PlacementStartGamePause);
    Hide();
}

}
