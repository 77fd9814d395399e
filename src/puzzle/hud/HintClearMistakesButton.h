#pragma once

#include "puzzle/hud/HintButton.h"

namespace puzzle {

/// The hint that rubs out every wrong mark. Offered under free marking only.
class HintClearMistakesButton : public puzzle::HintButton {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the game screen")

public:
    /// Carries whether it revives a lost level.
    static inline platform::Event<bool> Applied;

    HintClearMistakesButton(HudServices& services, economy::ShopParams& shop);

    Q_INVOKABLE void UseHint();
    Q_INVOKABLE void ReviveLevel();

private:
    void Apply(contracts::BoosterType booster);
};

}
