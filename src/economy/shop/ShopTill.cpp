/*
 * Sells coin packs for money or for a watched video and records what was sold. Buy only starts a
 * purchase: the outcome arrives later through the store's two events, which the constructor
 * subscribes to. A completed purchase and a rewarded video meet in Credit, which changes the
 * wallet, saves it and then raises Sold. The loader that Buy opens is closed by whichever purchase
 * event follows.
 */
#include "economy/shop/ShopTill.h"

#include "contracts/IAdManager.h"
#include "contracts/IAnalyticsManager.h"
#include "contracts/IMainMediator.h"
#include "data/saves/ICommonSaveData.h"
#include "economy/shop/CurrencyHandler.h"
#include "economy/shop/ShopParams.h"
#include "platform/Clock.h"
#include "platform/Device.h"

#include <algorithm>

namespace economy {

using namespace contracts;
using namespace platform;

ShopTill::ShopTill(const ShopParams& shop, IStoreClient& store, data::ICommonSaveData& common, const Clock& clock,
                   const Device& device, Lazy<IAdManager> ads, Lazy<IAnalyticsManager> analytics,
                   Lazy<IMainMediator> mediator)
    : _shop(shop),
      _store(store),
      _common(common),
      _clock(clock),
      _device(device),
      _ads(ads),
      _analytics(analytics),
      _mediator(mediator)
{
    _scope.Own(store.PurchaseCompleted.Subscribe(std::bind_front(&ShopTill::OnPurchaseComplete, this)));
    _scope.Own(store.PurchaseFailed.Subscribe(std::bind_front(&ShopTill::OnPurchaseFailed, this)));
}

bool ShopTill::IsLimitReached(const ShopStoreData& item) const
{
    // A limit of zero or less means no limit. With a limit of 3, a count of 2 is still allowed and
    // a count of 3 is reached.
    const auto reached = [](int count, int limit) { return limit > 0 && count >= limit; };
    const auto& wallet = _common.GetShopSaveData();
    const auto total = wallet.CountBoughtStoreItems.find(item.id);
    // An item that was never bought has no entry and counts as 0. Either limit is enough to block
    // the item, and the daily count is taken against the UTC clock, the one Credit stamps
    // purchases with.
    return reached(total != wallet.CountBoughtStoreItems.end() ? total->second : 0, item.max_purchases_total) ||
           reached(wallet.CountBoughtToday(item.id, _clock.UtcNow()), item.max_purchases_per_day);
}

std::string ShopTill::PriceLabel(const ShelfItem& pack) const
{
    // Offline, with the store unavailable or with an unknown product, control falls through to the
    // default price, so the label is never left without a source.
    if (!_device.IsOnline()) {
        Log::Warning("No internet for item store with id: {}", pack.ProductId);
    } else if (_store.IsAvailable()) {
        if (const auto* product = _store.FindProduct(std::string(pack.ProductId))) {
            Log::Info("-s start id = {}, price = {}, code = {}", product->Id, product->LocalizedPrice,
                      product->IsoCurrencyCode);
            Log::Info("-s between = {}", product->LocalizedPrice);
            Log::Info("-s finish = {}", product->LocalizedPrice);
            return CurrencyHandler::PriceText(product->LocalizedPrice, product->IsoCurrencyCode);
        }
        Log::Error("Error while initialize IAP in Shop Screen with id = {}", pack.ProductId);
    }
    return std::string(pack.DefaultPrice);
}

bool ShopTill::Buy(const ShelfItem& pack)
{
    // Without its configuration a pack has no quantity to credit.
    if (!_shop.GetStoreData(pack.Id))
        return false;
    const std::string productId(pack.ProductId);
    // Null when the store is unavailable or does not know the product. Purchase is still called
    // then, but without a loader or a start event, and the caller gets false.
    const auto* product = _store.IsAvailable() ? _store.FindProduct(productId) : nullptr;
    if (product) {
        // The loader opens before the purchase is requested, so that an answer raised inside
        // Purchase would find it open and close it.
        _mediator->ShowLoader();
        _analytics->inapp_purchase_started(*product);
    }
    _store.Purchase(productId);
    return product != nullptr;
}

void ShopTill::WatchVideo()
{
    // Coins are credited only from the Rewarded callback, so showing the video alone earns
    // nothing.
    _ads->ShowRewarded(IAdManager::StoreCoinsVideoPlacement,
                       {.Rewarded = [this] { Credit(FreePack.Id, FreePackCoins); }});
}

void ShopTill::OnPurchaseComplete(const std::string& productId, const Product* product)
{
    _mediator->CloseLoader();
    // The store reports its own product id, while quantities are configured under the shelf id.
    // For example, "pondrel.coins.purse" leads to "coins_purse", and the quantity configured there
    // is credited.
    const auto pack = std::ranges::find(PaidPacks, productId, &ShelfItem::ProductId);
    const auto* item = pack != PaidPacks.end() ? _shop.GetStoreData(pack->Id) : nullptr;
    if (!product || !item) {
        Log::Warning("Coins product with id {} is null!", productId);
        return;
    }
    Log::Warning("On Purchase complete {}", productId);
    Credit(item->id, item->quantity);
    _analytics->inapp_purchase_completed(*product);
}

void ShopTill::OnPurchaseFailed(const std::string& productId, const Product* product, PurchaseFailureReason reason)
{
    _mediator->CloseLoader();
    Log::Error("On Purchase failed {} reason {}", productId, NameOf(reason));
    // A cancellation by the user is reported as its own event, so that it does not count among the
    // failures.
    if (reason == PurchaseFailureReason::UserCancelled)
        _analytics->inapp_purchase_cancelled(product);
    else
        _analytics->inapp_purchase_failed(product, reason);
}

void ShopTill::Credit(std::string_view itemId, int coins)
{
    // The wallet is changed and saved before Sold is raised, so listeners that read it see the new
    // balance and purchase count.
    auto& wallet = _common.GetShopSaveData();
    wallet.AddCoins(coins);
    wallet.AddBoughtPurchase(std::string(itemId), _clock.UtcNow());
    _common.Save();
    Sold.Raise();
}

}
