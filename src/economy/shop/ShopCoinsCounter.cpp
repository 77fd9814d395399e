/*
 * Formats the coin balance and tells views to read again when it changes or the shop is loaded.
 */
#include "economy/shop/ShopCoinsCounter.h"

#include "data/saves/ICommonSaveData.h"
#include "economy/shop/ShopParams.h"

namespace economy {

ShopCoinsCounter::ShopCoinsCounter(data::ICommonSaveData& common, const ShopParams& shop) : _common(common), _shop(shop)
{
    _scope.Listen(data::ShopSaveData::CoinsChanged, [this] { UpdateState(); });
    _scope.Listen(shop.LoadedEvent, [this] { UpdateState(); });
}

QString ShopCoinsCounter::GetCoinsText(QString text)
{
    // Works from the right: "1234567" gets commas at 4 and then 1, giving "1,234,567". Three
    // digits start at 0 and get none.
    for (auto position = text.size() - 3; position > 0; position -= 3)
        text.insert(position, u',');
    return text;
}

QString ShopCoinsCounter::Coins() const
{
    return GetCoinsText(_common.GetShopSaveData().UserCoins);
}

bool ShopCoinsCounter::IsShopEnabled() const
{
    return _shop.Enabled();
}

}
