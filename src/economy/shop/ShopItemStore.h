/*
 * Declares the view model of a single shop item. Its name and whether it is free are constant,
 * because they depend only on the const shelf item, while the other properties share the `changed`
 * signal. The till and the analytics must outlive it.
 */
#pragma once

#include "economy/shop/ShopParams.h"
#include "economy/shop/ShopShelf.h"
#include "framework/stage/ViewModel.h"
#include "platform/Scope.h"

namespace contracts {
class IAnalyticsManager;
}

namespace economy {

class ShopTill;

/// One pack on the shop screen: a paid one, or the one for a video. It stays hidden without a configuration.
class ShopItemStore : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the shop screen")
    Q_PROPERTY(QString nameTerm READ NameTerm CONSTANT)
    Q_PROPERTY(bool free READ IsFree CONSTANT)
    Q_PROPERTY(bool shown READ IsShown NOTIFY changed)
    Q_PROPERTY(bool interactable MEMBER _interactable NOTIFY changed)
    Q_PROPERTY(int quantity READ Quantity NOTIFY changed)
    Q_PROPERTY(int paddingTop READ PaddingTop NOTIFY changed)
    Q_PROPERTY(QString picture READ Picture NOTIFY changed)
    Q_PROPERTY(QString badgeTerm READ BadgeTerm NOTIFY changed)
    Q_PROPERTY(QString price MEMBER _price NOTIFY changed)

public:
    ShopItemStore(const ShelfItem& item, const ShopParams& shop, ShopTill& till,
                  contracts::IAnalyticsManager& analytics);

    QString NameTerm() const;
    // An item without a product ID has nothing to buy and counts as the one for a video.
    bool IsFree() const { return _item.ProductId.empty(); }
    bool IsShown() const;
    // The free pack ignores the configured quantity.
    int Quantity() const { return IsFree() ? FreePackCoins : _data.quantity; }
    int PaddingTop() const { return _data.padding_top; }
    /// Each is empty for none.
    QString Picture() const;
    QString BadgeTerm() const;

    Q_INVOKABLE void OnClick();

private:
    // Makes the item unresponsive for five seconds.
    void Rest();

    const ShelfItem _item;
    ShopTill& _till;
    contracts::IAnalyticsManager& _analytics;
    // A copy, so configuration loaded later doesn't reach an item that already exists.
    ShopStoreData _data;
    QString _price;
    bool _interactable = true;
    // Declared last and so destroyed first, while the members its callbacks use still exist.
    platform::Scope _scope;
};

}
