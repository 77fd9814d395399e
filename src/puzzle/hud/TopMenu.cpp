/*
 * Holds the header's presenters and passes its buttons on to the mediator, the ads and the shop.
 * Each button does nothing once the level is finished. What is visible is settled in the
 * constructor, while tutorial steps may turn the pause menu off and on during play.
 */
#include "puzzle/hud/TopMenu.h"

#include "economy/shop/ShopParams.h"
#include "platform/InputSwitch.h"
#include "puzzle/hud/HudServices.h"
#include "puzzle/tutorial/TutorialStep.h"

namespace puzzle {

using namespace contracts;

namespace {

// Names for analytics the screen the shop was opened from. Modes without a case of their own count
// as the plain game screen.
const char* ShopPlacement(GameCustomMode mode)
{
    switch (mode) {
    case GameCustomMode::CUSTOM_EVENT:
        return "detective_game_screen";
    case GameCustomMode::CASES:
        return "cases_game_screen";
    default:
        return "game_screen";
    }
}

}

TopMenu::TopMenu(HudServices& services, economy::ShopParams& shop, platform::InputSwitch& input,
                 std::unique_ptr<LevelNumberPresenter> level, std::unique_ptr<LivesPresenter> lives,
                 std::unique_ptr<economy::ShopCoinsCounter> coins)
    : _services(services),
      _input(input),
      _level(std::move(level)),
      _lives(std::move(lives)),
      _coins(std::move(coins)),
      _barVisible(!services.IsTutorialLevel()),
      _backVisible(_barVisible && !shop.Enabled() && services.HeaderHasRoom())
{
    // These steps gate ShowPauseMenu; the visibility of the back button does not follow them.
    _scope.Listen(TutorialStep::EnableButtonBack, [this] { _enabledButtonBack = true; });
    _scope.Listen(TutorialStep::DisableButtonBack, [this] { _enabledButtonBack = false; });
}

void TopMenu::ShowPauseMenu()
{
    // The back key comes here too, and while input is off nothing could close the menu again.
    if (!_services.IsLevelFinished() && _enabledButtonBack && _input.IsOn())
        _services.Mediator.ShowPauseScreen();
}

void TopMenu::GoToSettings()
{
    if (!_services.IsLevelFinished())
        _services.Mediator.ShowSettings();
}

// The callback holds the services and not the menu, so it does not need the menu to outlive the
// ad.
void TopMenu::GoToMainMenu()
{
    // A win or a loss is about to put up screens of its own.
    if (!_services.IsLevelFinished())
        _services.Ads.ShowInterstitial(AdPlacementName::GameMenuHeader,
                                       [&services = _services] { services.LeaveLevel(); });
}

void TopMenu::GotoShop()
{
    if (_services.IsLevelFinished())
        return;
    _services.Mediator.ShowShop();
    _services.Analytics.store_open(ShopPlacement(_services.Common.GameCustomMode()));
}

}
