#pragma once

#include "puzzle/hud/FailDialog.h"

namespace puzzle {

/// Shown when the last life is lost, when mistakes are limited.
class SecondChanceDialog : public puzzle::FailDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the panel manager")

public:
    explicit SecondChanceDialog(platform::Container& container) : FailDialog(container) {}

    void ShowPanel(bool showInstant) override;
    Q_INVOKABLE void GetSecondChance();
};

}
