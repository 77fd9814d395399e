/*
 * Declares the coin shop panel, which QML reads through two constant properties and leaves through
 * Back. The screen owns the counter and the item stores behind those properties, so the raw
 * pointers it hands out are valid only as long as the screen itself.
 */
#pragma once

#include "economy/shop/ShopCoinsCounter.h"
#include "economy/shop/ShopItemStore.h"
#include "framework/panels/UIPanel.h"

namespace platform {
class BackKey;
}

namespace contracts {
class IMainMediator;
}

namespace economy {

/// The coin shop. Its payload, if any, is a `contracts::ShopData`.
class ShopScreen : public framework::UIPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the panel manager")
    Q_PROPERTY(economy::ShopCoinsCounter* coins READ Coins CONSTANT)
    Q_PROPERTY(QList<QObject*> items READ Items CONSTANT)

public:
    static constexpr auto Order = framework::Layer::Settings;

    ShopScreen(platform::Container& container, contracts::IMainMediator& mediator, platform::BackKey& backKey,
               std::unique_ptr<ShopCoinsCounter> coins);

    void ShowPanel(bool showInstant) override;

    ShopCoinsCounter* Coins() const { return _coins.get(); }
    // Builds a new list on each call; the stores in it still belong to the screen.
    QList<QObject*> Items() const;

    Q_INVOKABLE void Back();

private:
    contracts::IMainMediator& _mediator;
    platform::BackKey& _backKey;
    std::unique_ptr<ShopCoinsCounter> _coins;
    std::vector<std::unique_ptr<ShopItemStore>> _items;
};

}
