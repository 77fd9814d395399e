#pragma once

#include "puzzle/hud/FailDialog.h"

namespace puzzle {

/// Shown when the board is full and wrong, under free marking.
class LooseDialog : public puzzle::FailDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the panel manager")
    Q_PROPERTY(int mistakes MEMBER _mistakes NOTIFY changed)

public:
    explicit LooseDialog(platform::Container& container) : FailDialog(container) {}

    void ShowPanel(bool showInstant) override;
    Q_INVOKABLE void EraseMistakes();

private:
    int _mistakes = 0;
};

}
