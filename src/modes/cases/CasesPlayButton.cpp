/*
 * Prices one level of the current season and takes its coins. Offer stores the chapter, clue
 * number and price that TryPay reads later, so it has to run first.
 */
#include "modes/cases/CasesPlayButton.h"

#include "contracts/ICasesParams.h"
#include "data/saves/ICommonSaveData.h"
#include "data/saves/ShopSaveData.h"
#include "economy/shop/ShopParams.h"

namespace modes {

void CasesPlayButton::Offer(int chapterId, int index)
{
    const int seasonId = _params.CurrentSeasonId();
    _chapterId = chapterId;
    _clueNumber = index + 1;
    const bool isFree =
        !ArePricesEnabled() || _common.GetShopSaveData().IsBoughtLevelCases(seasonId, chapterId, _clueNumber);
    // The price is looked up by the index from 0, while purchases are stored by clue number: index
    // 0 is bought as clue 1.
    _price = isFree ? 0 : _shop.GetLevelPrice(seasonId, chapterId, index);
    Q_EMIT changed();
}

bool CasesPlayButton::TryPay()
{
    if (_price <= 0)
        return true;
    auto& wallet = _common.GetShopSaveData();
    if (wallet.UserCoins < _price)
        return false;
    wallet.SpendCoins(_price);
    // Without this record the next Offer would set a price for the same level again.
    wallet.AddBoughtLevelCases(_params.CurrentSeasonId(), _chapterId, _clueNumber);
    _common.Save();
    return true;
}

bool CasesPlayButton::ArePricesEnabled() const
{
    return _shop.CasesCoinsEnabled();
}

}
