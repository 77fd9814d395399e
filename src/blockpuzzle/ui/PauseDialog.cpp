/*
 * Stops the run's clock on opening and restarts it on closing or, after a detour, once the
 * settings panel hides.
 */
#include "blockpuzzle/ui/PauseDialog.h"

#include "blockpuzzle/persistence/BlockPuzzleAttempt.h"
#include "contracts/IMainMediator.h"
#include "framework/panels/UIManager.h"

namespace blockpuzzle {

PauseDialog::PauseDialog(BlockPuzzleAttempt& attempt, framework::UIManager& ui,
                         platform::Lazy<contracts::IMainMediator> mediator)
    : _attempt(attempt), _ui(ui), _mediator(mediator)
{}

void PauseDialog::Open()
{
    _attempt.StopTimeTracking();
    Show();
}

void PauseDialog::Close()
{
    _attempt.StartTimeTracking();
    Hide();
}

void PauseDialog::GoToSettings()
{
    // Set up before the settings are shown, so that their hiding cannot be missed.
    _inSettings.Listen(_ui.EventPanelHide, [this](const std::string& panelId) {
        if (panelId != "SettingsScreen")
            return;
        _attempt.StartTimeTracking();
        // Listens for one visit only; later ones must not start the clock.
        _inSettings.Clear();
    });
    _mediator->ShowSettings();
    // Not `Close`, which would start the clock while the player is in the settings.
    Hide();
}

void PauseDialog::Dismiss()
{
    // Otherwise the settings, hiding later, would restart the clock of a run already left.
    _inSettings.Clear();
    HideAtOnce();
}

}
