#pragma once

#include "puzzle/hud/HintButton.h"

namespace puzzle {

/// While this toggle is on, the next tap on an empty cell shows that cell's truth.
class HintRevealCellButton : public puzzle::HintButton {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the game screen")
    Q_PROPERTY(bool on MEMBER _isOn NOTIFY changed)

public:
    /// Carries whether the toggle is now on.
    static inline platform::Event<bool> StateChanged;

    HintRevealCellButton(HudServices& services, economy::ShopParams& shop);

    Q_INVOKABLE void Toggle();

private:
    void Switch(bool on);
    void SwitchAloud(bool on);

    bool _isOn = false;
};

}
