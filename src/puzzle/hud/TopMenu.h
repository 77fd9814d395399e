/*
 * A view model that owns the three presenters of the header and lends them to QML. They are handed
 * over ready made and are not replaced later, so their properties can be constant, as can the two
 * visibility flags.
 */
#pragma once

#include "economy/shop/ShopCoinsCounter.h"
#include "puzzle/hud/LevelNumberPresenter.h"
#include "puzzle/hud/LivesPresenter.h"

namespace platform {
class InputSwitch;
}

namespace puzzle {

/// The header of the game screen. A tutorial leaves only the level's name and the pause button of it.
class TopMenu : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the game screen")
    Q_PROPERTY(puzzle::LevelNumberPresenter* level READ Level CONSTANT)
    Q_PROPERTY(puzzle::LivesPresenter* lives READ Lives CONSTANT)
    Q_PROPERTY(economy::ShopCoinsCounter* coins READ Coins CONSTANT)
    Q_PROPERTY(bool barVisible MEMBER _barVisible CONSTANT)
    Q_PROPERTY(bool backVisible MEMBER _backVisible CONSTANT)

public:
    TopMenu(HudServices& services, economy::ShopParams& shop, platform::InputSwitch& input,
            std::unique_ptr<LevelNumberPresenter> level, std::unique_ptr<LivesPresenter> lives,
            std::unique_ptr<economy::ShopCoinsCounter> coins);

    // The menu keeps ownership, so the pointer is good only as long as the menu lives.
    LevelNumberPresenter* Level() const { return _level.get(); }
    LivesPresenter* Lives() const { return _lives.get(); }
    economy::ShopCoinsCounter* Coins() const { return _coins.get(); }

    Q_INVOKABLE void ShowPauseMenu();
    Q_INVOKABLE void GoToSettings();
    Q_INVOKABLE void GoToMainMenu();
    Q_INVOKABLE void GotoShop();

private:
    HudServices& _services;
    platform::InputSwitch& _input;
    std::unique_ptr<LevelNumberPresenter> _level;
    std::unique_ptr<LivesPresenter> _lives;
    std::unique_ptr<economy::ShopCoinsCounter> _coins;
    // Must stay above `_backVisible`, which is initialized from it: members are initialized in the
    // order of their declaration.
    bool _barVisible;
    bool _backVisible;
    bool _enabledButtonBack = true;
    // Declared last and so destroyed first, before the flag its listeners write.
    platform::Scope _scope;
};

}
