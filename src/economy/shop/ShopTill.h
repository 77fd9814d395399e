#pragma once

#include "economy/shop/ShopShelf.h"
#include "platform/Container.h"
#include "platform/Scope.h"
#include "platform/clients/IStoreClient.h"

namespace platform {
class Clock;
class Device;
}

namespace contracts {
class IAdManager;
class IAnalyticsManager;
class IMainMediator;
}

namespace data {
class ICommonSaveData;
}

namespace economy {

class ShopParams;
struct ShopStoreData;

/// Sells the coin packs. It is a service so that coins are credited even when the shop has been closed meanwhile.
class ShopTill {
public:
    ShopTill(const ShopParams& shop, platform::IStoreClient& store, data::ICommonSaveData& common,
             const platform::Clock& clock, const platform::Device& device, platform::Lazy<contracts::IAdManager> ads,
             platform::Lazy<contracts::IAnalyticsManager> analytics, platform::Lazy<contracts::IMainMediator> mediator);

    bool IsLimitReached(const ShopStoreData& item) const;
    /// The store's price for the pack, or its default one.
    std::string PriceLabel(const ShelfItem& pack) const;

    /// Returns whether the store has a purchase in hand.
    bool Buy(const ShelfItem& pack);
    void WatchVideo();

    /// Raised when a pack has been credited.
    platform::Event<> Sold;

private:
    void OnPurchaseComplete(const std::string& productId, const platform::Product* product);
    void OnPurchaseFailed(const std::string& productId, const platform::Product* product,
                          platform::PurchaseFailureReason reason);
    void Credit(std::string_view itemId, int coins);

    const ShopParams& _shop;
    platform::IStoreClient& _store;
    data::ICommonSaveData& _common;
    const platform::Clock& _clock;
    const platform::Device& _device;
    platform::Lazy<contracts::IAdManager> _ads;
    platform::Lazy<contracts::IAnalyticsManager> _analytics;
    platform::Lazy<contracts::IMainMediator> _mediator;
    platform::Scope _scope;
};

}
