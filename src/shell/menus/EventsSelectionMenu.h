#pragma once

#include "contracts/IAnalyticsManager.h"
#include "contracts/IMainMediator.h"
#include "framework/stage/ScreenNavigationService.h"
#include "framework/stage/ViewModel.h"

namespace shell {

/// The ways from the main menu to the modes and the shop.
class EventsSelectionMenu : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the main menu")

public:
    EventsSelectionMenu(contracts::IAnalyticsManager& analytics, contracts::IMainMediator& mediator,
                        framework::ScreenNavigationService& navigation)
        : _analytics(analytics), _mediator(mediator), _navigation(navigation)
    {}

    Q_INVOKABLE void GotoSceneCases();
    Q_INVOKABLE void GotoShop();
    Q_INVOKABLE void GotoSceneDailyChallenges() { _navigation.GoToDailyChallenges(); }

private:
    contracts::IAnalyticsManager& _analytics;
    contracts::IMainMediator& _mediator;
    framework::ScreenNavigationService& _navigation;
};

}
