/*
 * Creates the helpers behind the main menu's event entries and carries out the moves to cases and
 * the shop itself. Both moves close the main menu before the next screen is requested, and both
 * report the visit to analytics.
 */
#include "shell/menus/EventsSelectionMenu.h"

#include "contracts/IBlockPuzzleParams.h"
#include "data/levels/ILevelMapWrapper.h"

namespace shell {

EventsSelectionMenu::EventsSelectionMenu(platform::Container& container, contracts::IAnalyticsManager& analytics,
                                         contracts::IMainMediator& mediator,
                                         framework::ScreenNavigationService& navigation)
    : _analytics(analytics),
      _mediator(mediator),
      _navigation(navigation),
      _storyCard(container.Create<modes::DetectiveStoriesSelectionMenu>()),
      _dailyTile(container.Create<modes::DailyChallengesSelectionMenu>()),
      _eventEntrance(container.Create<modes::EventEntrance>()),
      _dailyLauncher(container.Create<modes::DailyLevelLauncher>())
{}

// Only the card and the tile need this step; the two launchers are ready once created.
void EventsSelectionMenu::Init()
{
    _storyCard->Init();
    _dailyTile->Init();
}

void EventsSelectionMenu::GotoSceneCases()
{
    _analytics.cases_screen_open();
    _mediator.CloseMainMenu();
    _mediator.ShowCases();
}

void EventsSelectionMenu::GotoShop()
{
    _mediator.CloseMainMenu();
    _mediator.ShowShop({contracts::ShopPageFrom::MainMenu});
    _analytics.store_open("main");
}

}
