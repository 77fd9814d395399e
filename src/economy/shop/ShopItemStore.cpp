/*
 * Prepares one shop item for the view and passes its clicks to the till. Configuration and price
 * are taken once in the constructor; after that, a sale makes the view read again, since it may
 * have used up the item's limit.
 */
#include "economy/shop/ShopItemStore.h"

#include "contracts/IAnalyticsManager.h"
#include "economy/shop/ShopTill.h"

#include <algorithm>

namespace economy {

ShopItemStore::ShopItemStore(const ShelfItem& item, const ShopParams& shop, ShopTill& till,
                             contracts::IAnalyticsManager& analytics)
    : _item(item), _till(till), _analytics(analytics)
{
    // An item without configuration keeps the default data, where `enabled` is false, so IsShown
    // hides it.
    if (const auto* data = shop.GetStoreData(item.Id))
        _data = *data;
    else
        platform::Log::Warning("Nonexistent store item with id = {}", item.Id);
    if (!IsFree())
        _price = QString::fromStdString(till.PriceLabel(item));
    _scope.Listen(till.Sold, [this] { Q_EMIT changed(); });
}

QString ShopItemStore::NameTerm() const
{
    return "shop/" + QString::fromUtf8(_item.Id);
}

bool ShopItemStore::IsShown() const
{
    return _data.enabled && !_till.IsLimitReached(_data);
}

QString ShopItemStore::Picture() const
{
    constexpr std::array Pictures{"coins_2", "coins_3", "coins_4", "coins_6"};
    // Only the listed icons become paths. With another one, the free item falls back to the video
    // picture and a paid item has none.
    if (std::ranges::find(Pictures, _data.icon) != Pictures.end())
        return "shop/" + QString::fromStdString(_data.icon);
    return IsFree() ? "shop/coins_video" : "";
}

QString ShopItemStore::BadgeTerm() const
{
    const bool known = _data.proposal == "best_offer" || _data.proposal == "most_popular";
    return known ? "shop/" + QString::fromStdString(_data.proposal) : QString();
}

void ShopItemStore::OnClick()
{
    _analytics.store_click(std::string(_item.AnalyticsId));
    if (IsFree()) {
        // The free item rests whatever comes of the video, but a paid one only if Buy returns
        // true, so a refused purchase can be tried again at once.
        Rest();
        _till.WatchVideo();
    } else if (_till.Buy(_item)) {
        Rest();
    }
}

void ShopItemStore::Rest()
{
    constexpr double RestSeconds = 5;
    Set(_interactable, false);
    _scope.After(RestSeconds, [this] { Set(_interactable, true); });
}

}
