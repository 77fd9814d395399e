#pragma once

#include "framework/stage/ViewModel.h"
#include "platform/Scope.h"

namespace data {
class ICommonSaveData;
}

namespace economy {

class ShopParams;

/// The player's balance, for `CoinCounter.qml`. A screen takes one as a `std::unique_ptr` and shows it as a property.
class ShopCoinsCounter : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by its screen")
    Q_PROPERTY(QString coins READ Coins NOTIFY changed)
    Q_PROPERTY(bool shopEnabled READ IsShopEnabled NOTIFY changed)

public:
    ShopCoinsCounter(data::ICommonSaveData& common, const ShopParams& shop);

    /// Sets the thousands apart: "1234" becomes "1,234".
    static QString GetCoinsText(QString text);
    static QString GetCoinsText(int coins) { return GetCoinsText(QString::number(coins)); }

    QString Coins() const;
    bool IsShopEnabled() const;
    void UpdateState() { Q_EMIT changed(); }

private:
    data::ICommonSaveData& _common;
    const ShopParams& _shop;
    platform::Scope _scope;
};

}
