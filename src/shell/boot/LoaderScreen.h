#pragma once

#include "contracts/IMainMediator.h"
#include "framework/panels/UIPanel.h"

namespace shell {

/// A spinner over the whole screen. It gives up after half a minute, so that a lost answer cannot lock the game.
class LoaderScreen : public framework::UIPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the panel manager")

public:
    explicit LoaderScreen(contracts::IMainMediator& mediator) : _mediator(mediator) {}

    void ShowPanel(bool showInstant) override
    {
        constexpr double MaxShowSeconds = 30;
        UIPanel::ShowPanel(showInstant);
        WhileShown().After(MaxShowSeconds, [this] { _mediator.CloseLoader(); });
    }

private:
    contracts::IMainMediator& _mediator;
};

}
