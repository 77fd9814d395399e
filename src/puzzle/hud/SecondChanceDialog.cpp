#include "puzzle/hud/SecondChanceDialog.h"

#include "puzzle/hud/HudServices.h"
#include "puzzle/session/GameState.h"

namespace puzzle {

void SecondChanceDialog::ShowPanel(bool showInstant)
{
    UIPanel::ShowPanel(showInstant);
    // The player was tapping away at the board a moment ago, so the buttons wait for the end of the fade.
    if (_services.Preferences.LimitMistakes())
        Show(FadeInDuration);
}

void SecondChanceDialog::GetSecondChance()
{
    ReportAction("continue");
    RequestRevive([this] { _services.Game.GrantLife(); });
}

}
