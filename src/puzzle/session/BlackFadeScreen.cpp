/*
 * Colours the screen from its fade data and runs the action that comes with it, if there is one,
 * after the given delay.
 */
#include "puzzle/session/BlackFadeScreen.h"

#include "contracts/Payloads.h"

namespace puzzle {

void BlackFadeScreen::ShowPanel(bool showInstant)
{
    UIPanel::ShowPanel(showInstant);
    const auto* fade = DataAs<contracts::FadeData>();
    if (!fade)
        return;
    Set(_color, fade->FadeColor);
    Set(_showsTitle, fade->ShowCompleteTitle);
    if (fade->OnFadeAction)
        WhileShown().After(fade->FadeActionDelay, fade->OnFadeAction);
}

}
