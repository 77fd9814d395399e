/*
 * Builds the shop's item list, the free pack first and the paid packs after it in their shelf
 * order, and handles leaving the shop.
 */
#include "economy/shop/ShopScreen.h"

#include "contracts/IMainMediator.h"
#include "economy/shop/ShopTill.h"
#include "platform/BackKey.h"

namespace economy {

using namespace contracts;

ShopScreen::ShopScreen(platform::Container& container, IMainMediator& mediator, platform::BackKey& backKey,
                       std::unique_ptr<ShopCoinsCounter> coins)
    : _mediator(mediator), _backKey(backKey), _coins(std::move(coins))
{
    _items.push_back(container.Create<ShopItemStore>(FreePack));
    for (const auto& pack : PaidPacks)
        _items.push_back(container.Create<ShopItemStore>(pack));
}

void ShopScreen::ShowPanel(bool showInstant)
{
    UIPanel::ShowPanel(showInstant);
    // The back key is owned by the shown scope, so it is held only while the panel is up. The
    // handler returns true even when the panel cannot be interacted with, and such a press does
    // not go back.
    WhileShown().Own(_backKey.Take(static_cast<int>(Order), [this] {
        if (IsInteractable())
            Back();
        return true;
    }));
}

QList<QObject*> ShopScreen::Items() const
{
    QList<QObject*> items;
    for (const auto& item : _items)
        items.append(item.get());
    return items;
}

void ShopScreen::Back()
{
    // The payload is copied first, because its page and callback are still needed after CloseShop.
    const auto payload = DataOrDefault<ShopData>();
    _mediator.CloseShop();
    if (payload.pageFrom == ShopPageFrom::DetectiveStories)
        _mediator.ShowDetectiveStories();
    else if (payload.pageFrom == ShopPageFrom::MainMenu)
        _mediator.ShowMainMenu();
    if (payload.onClose)
        payload.onClose();
}

}
