/*
 * Keeps an on/off state that the cells can ask for through a static requester. Switching on needs
 * a hint in hand but does not spend it; the later change in the count switches the toggle off
 * again.
 */
#include "puzzle/hud/HintRevealCellButton.h"

#include "puzzle/board/Cell.h"
#include "puzzle/hud/HintClearMistakesButton.h"
#include "puzzle/hud/HudServices.h"

namespace puzzle {

using contracts::BoosterType;

HintRevealCellButton::HintRevealCellButton(HudServices& services, economy::ShopParams& shop)
    : HintButton(BoosterType::RevealCell, true, services, shop)
{
    _scope.Listen(Cell::HintRevealCellButtonStateRequester, [this] { return _isOn; });
    // A reveal changes the count, which is how one switching on buys one reveal.
    _scope.Listen(_services.Hints.HintsAmountChanged, [this](BoosterType type) {
        if (type == BoosterType::RevealCell)
            Switch(false);
    });
    _scope.Listen(HintClearMistakesButton::Applied, [this] {
        if (_isOn)
            SwitchAloud(false);
    });
}

void HintRevealCellButton::Toggle()
{
    if (_services.IsLevelFinished())
        return;
    // Switching off skips Obtain, so it costs nothing and a bought hint stays held.
    if (_isOn)
        SwitchAloud(false);
    else
        Obtain([this] { SwitchAloud(true); });
}

void HintRevealCellButton::Switch(bool on)
{
    // The field is set before the event, so a listener that asks for the state gets the new one.
    Set(_isOn, on);
    StateChanged.Raise(on);
}

void HintRevealCellButton::SwitchAloud(bool on)
{
    _services.Audio.PlayOnce(on ? "toggle" : "swipe");
    Switch(on);
}

}
