/*
 * Declares a prompt with two ways out, one that declines and one that leads to the case screen.
 * The form is fixed in ShowPanel and stays the same until the next showing.
 */
#pragma once

#include "framework/panels/UIPanel.h"
#include "platform/Container.h"

namespace platform {
class BackKey;
class Clock;
}

namespace contracts {
class IAnalyticsManager;
class IMainMediator;
}

namespace data {
class ICasesSaveData;
}

namespace modes {

/// Announces the cases the first time it is shown, and offers their new levels every time after.
class CasesInfoPopup : public framework::UIPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the panel manager")
    Q_PROPERTY(bool offer MEMBER _isCoinsPopup NOTIFY changed)

public:
    CasesInfoPopup(data::ICasesSaveData& cases, contracts::IAnalyticsManager& analytics,
                   platform::Lazy<contracts::IMainMediator> mediator, const platform::Clock& clock,
                   platform::BackKey& backKey)
        : _cases(cases), _analytics(analytics), _mediator(mediator), _clock(clock), _backKey(backKey)
    {}

    void ShowPanel(bool showInstant) override;
    void HidePanel(bool hideInstant) override;

    // Also runs on the back key. It hands the on_closed callback of the panel's data to the
    // hiding, which GotoSceneCases does not.
    Q_INVOKABLE void Close();
    Q_INVOKABLE void GotoSceneCases();

private:
    // Not const, because showing and hiding both write to the save.
    data::ICasesSaveData& _cases;
    contracts::IAnalyticsManager& _analytics;
    platform::Lazy<contracts::IMainMediator> _mediator;
    const platform::Clock& _clock;
    platform::BackKey& _backKey;
    // Read from the save on each showing; until then it is false.
    bool _isCoinsPopup = false;
};

}
