/*
 * Runs a purchase as one order that waits in `_order` until it is confirmed or declined. Either
 * answer clears the order first and then posts the outcome through `_notices`, so a listener can
 * start the next purchase at once. Products come from a catalogue read once at construction.
 */
#include "platform/clients/LocalStoreClient.h"

#include "platform/Assets.h"
#include "platform/Device.h"
#include "platform/Json.h"

#include <fmt/format.h>

#include <algorithm>

namespace platform {

namespace {

struct Listing : Product {
    void Describe(auto& field)
    {
        field("id", Id);
        field("price", LocalizedPrice);
        field("price_text", LocalizedPriceText);
        field("currency", IsoCurrencyCode);
    }
};

std::vector<Product> ReadCatalogue()
{
    const auto listings = json::Read<std::vector<Listing>>(assets::ReadText("config/products.json"));
    // Copies only the `Product` part of each listing, which loses nothing because `Listing` adds
    // no data.
    return {listings.begin(), listings.end()};
}

/// As a real store writes it: JSON texts nested in one another.
std::string MakeReceipt(const std::string& orderId)
{
    // For order local-1 the innermost text is {"orderId":"local-1"}. A reader parses the receipt,
    // then its `Payload`, then the `json` inside that.
    const json::Value order{{"orderId", orderId}};
    const json::Value payload{{"json", order.dump()}};
    return json::Value{{"Store", "Local"}, {"TransactionID", orderId}, {"Payload", payload.dump()}}.dump();
}

}

LocalStoreClient::LocalStoreClient(const Device& device) : _device(device), _catalogue(ReadCatalogue()) {}

const Product* LocalStoreClient::FindProduct(const std::string& productId) const
{
    // The pointer leads into the constant catalogue, so it stays valid as long as the client, even
    // after `_order` is cleared.
    const auto product = std::ranges::find(_catalogue, productId, &Product::Id);
    return product != _catalogue.end() ? &*product : nullptr;
}

void LocalStoreClient::Purchase(const std::string& productId)
{
    // A second purchase fails while one is waiting, and the waiting order is left alone.
    if (!Available || !_device.IsOnline() || _order.Value())
        Fail(productId, PurchaseFailureReason::PurchasingUnavailable);
    else if (const auto* product = FindProduct(productId))
        _order.Set(product);
    else
        Fail(productId, PurchaseFailureReason::ProductUnavailable);
}

void LocalStoreClient::Confirm()
{
    if (!_order.Value())
        return;
    // A copy, since the receipt belongs to this purchase and the catalogue entry must stay without
    // one.
    auto bought = *_order.Value();
    bought.Receipt = MakeReceipt(fmt::format("local-{}", ++_ordersCompleted));
    _order.Set(nullptr);
    _notices.Post([this, bought] { PurchaseCompleted.Raise(bought.Id, &bought); });
}

void LocalStoreClient::Decline(PurchaseFailureReason reason)
{
    if (const auto* product = _order.Value()) {
        _order.Set(nullptr);
        Fail(product->Id, reason);
    }
}

void LocalStoreClient::Fail(const std::string& productId, PurchaseFailureReason reason)
{
    _notices.Post([this, productId, reason] { PurchaseFailed.Raise(productId, FindProduct(productId), reason); });
}

}
