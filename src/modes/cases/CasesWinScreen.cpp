/*
 * Shows the clue won in a case level and leads back to the cases through GoToCases, which the back
 * key calls too.
 */
#include "modes/cases/CasesWinScreen.h"

#include "contracts/IMainMediator.h"
#include "data/saves/ICommonSaveData.h"
#include "framework/sound/AudioManager.h"
#include "platform/BackKey.h"

namespace modes {

void CasesWinScreen::ShowPanel(bool showInstant)
{
    UIPanel::ShowPanel(showInstant);
    // Without win data, or at another difficulty, the panel is still shown but gets no picture,
    // sound or back key handler here.
    if (!DataAs<contracts::WinData>() || _common.SelectedDifficulty() != contracts::Difficulty::Cases)
        return;

    _picture = GetCurrentClueSprite(_params);
    Set(_shown, true);
    _audio.PlayOnce("win");
    WhileShown().Own(_backKey.Take(static_cast<int>(framework::Layer::Result), [this] {
        GoToCases();
        return true;
    }));
}

void CasesWinScreen::GoToCases()
{
    if (!IsInteractable())
        return;
    // Keeps a second tap or back press from disposing of the level twice.
    SetInteractable(false);
    _mediator->DisposeLevel();
    _mediator->ShowCases();
    InvokeHidePanel();
}

}
