#include "shell/menus/EventsSelectionMenu.h"

namespace shell {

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
