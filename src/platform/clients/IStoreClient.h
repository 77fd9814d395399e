#pragma once

#include "platform/Event.h"
#include "platform/clients/Product.h"

namespace platform {

/// The platform's store.
class IStoreClient {
public:
    virtual ~IStoreClient() = default;

    /// Whether its catalogue has been fetched and it takes orders.
    virtual bool IsAvailable() const = 0;
    /// Null when the catalogue lacks it.
    virtual const Product* FindProduct(const std::string& productId) const = 0;
    /// Ends in one of the two notices, on a later frame.
    virtual void Purchase(const std::string& productId) = 0;

    /// Each carries the id that was ordered, and the product unless the store does not know it.
    Event<const std::string&, const Product*> PurchaseCompleted;
    Event<const std::string&, const Product*, PurchaseFailureReason> PurchaseFailed;
};

}
