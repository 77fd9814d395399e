/*
 * Puts the calendar on the stage in place of the other screens and handles the ways out of it.
 * Initialize closes those screens, fills the calendar, shows the view and takes the back key.
 * Playing a level, the main menu and the cases go through Leave first, which undoes the last two
 * steps. The info dialog leaves the scene up, so it skips Leave.
 */
#include "modes/daily/DailyChallengesMenu.h"

#include "contracts/IAnalyticsManager.h"
#include "contracts/IGameState.h"
#include "contracts/IMainMediator.h"
#include "modes/widgets/PagedDialog.h"
#include "platform/BackKey.h"

#include <QQuickItem>

namespace modes {

using framework::Layer;

DailyChallengesMenu::DailyChallengesMenu(std::unique_ptr<CalendarMenu> calendar,
                                         std::unique_ptr<DailyLevelLauncher> launcher,
                                         contracts::IMainMediator& mediator, contracts::IAnalyticsManager& analytics,
                                         framework::Stage& stage, platform::BackKey& backKey)
    : _calendar(std::move(calendar)),
      _launcher(std::move(launcher)),
      _mediator(mediator),
      _analytics(analytics),
      _stage(stage),
      _backKey(backKey)
{}

void DailyChallengesMenu::Initialize()
{
    CloseOtherScreens();
    // The calendar is filled before the view that reads it appears.
    _calendar->InitCalendar();
    _view = _stage.Show("Modes/DailyChallengesMenuView", Layer::Scene, {{"menu", QVariant::fromValue(this)}});
    _scope.Own(_backKey.Take(static_cast<int>(Layer::Screen), [this] {
        GotoSceneMainMenu();
        return true;
    }));
}

void DailyChallengesMenu::CloseOtherScreens()
{
    if (_mediator.IsInGameplay()) {
        _mediator.DisposeLevel();
        _mediator.CloseGameplayScreen();
    }
    _mediator.CloseMainMenu();
    _mediator.CloseCases();
    _mediator.CloseDetectiveStories();
}

void DailyChallengesMenu::OnPlayLevel()
{
    const int levelIndex = _calendar->SelectedLevelIndex();
    // A day before the first date gives a negative index, and then the player stays on the
    // calendar.
    if (levelIndex < 0)
        return;
    Leave();
    _launcher->Play(levelIndex);
}

void DailyChallengesMenu::GotoSceneMainMenu()
{
    Leave();
    contracts::IGameState::level_override = -1;
    _mediator.ShowMainMenu();
}

void DailyChallengesMenu::GotoSceneCases()
{
    Leave();
    _analytics.cases_screen_open();
    _mediator.ShowCases();
}

void DailyChallengesMenu::ShowEventInfoDialog()
{
    _mediator.ShowDailyChallengesInfoDialog({PagedDialog::PagesWithoutWelcome});
}

void DailyChallengesMenu::HideDailyChallengesInfoDialog()
{
    _mediator.CloseDailyChallengesInfoDialog();
}

void DailyChallengesMenu::Leave()
{
    // Gives up the back key, so that a press on the next screen is not answered by this scene's
    // handler.
    _scope.Clear();
    _view.Item()->setVisible(false);
}

}
