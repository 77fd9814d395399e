/*
 * Owns the calendar, the level launcher, the view and the hold on the back key. The constructor
 * only stores what it is given; the scene appears in Initialize. From then on the view reaches
 * this object through its invokable methods and the calendar property.
 */
#pragma once

#include "framework/stage/Stage.h"
#include "modes/daily/CalendarMenu.h"
#include "modes/daily/DailyLevelLauncher.h"
#include "platform/Container.h"
#include "platform/Scope.h"

namespace platform {
class BackKey;
}

namespace contracts {
class IAnalyticsManager;
}

namespace modes {

/// The calendar's scene. It takes the place of whatever screen is up, and clears the stage when the player moves on.
class DailyChallengesMenu : public QObject, public platform::IInitializable {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created with its scene")
    Q_PROPERTY(modes::CalendarMenu* calendar READ Calendar CONSTANT)

public:
    DailyChallengesMenu(std::unique_ptr<CalendarMenu> calendar, std::unique_ptr<DailyLevelLauncher> launcher,
                        contracts::IMainMediator& mediator, contracts::IAnalyticsManager& analytics,
                        framework::Stage& stage, platform::BackKey& backKey);

    void Initialize() override;
    // Ownership stays here, so the pointer must not be used after this object is gone.
    CalendarMenu* Calendar() const { return _calendar.get(); }

    Q_INVOKABLE void OnPlayLevel();
    Q_INVOKABLE void GotoSceneMainMenu();
    Q_INVOKABLE void GotoSceneCases();
    Q_INVOKABLE void ShowEventInfoDialog();
    Q_INVOKABLE void HideDailyChallengesInfoDialog();

private:
    void CloseOtherScreens();
    // Has to come before another screen or a level is opened.
    void Leave();

    std::unique_ptr<CalendarMenu> _calendar;
    std::unique_ptr<DailyLevelLauncher> _launcher;
    contracts::IMainMediator& _mediator;
    contracts::IAnalyticsManager& _analytics;
    framework::Stage& _stage;
    platform::BackKey& _backKey;
    framework::View _view;
    // Declared last, so it is destroyed first, while the other members still exist.
    platform::Scope _scope;
};

}
