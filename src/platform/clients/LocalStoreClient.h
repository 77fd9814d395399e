#pragma once

#include "platform/Scope.h"
#include "platform/clients/IStoreClient.h"

namespace platform {

class Device;

/// Stands in for the platform's store, and charges nothing. A presenter follows `Order` and asks the player.
class LocalStoreClient final : public IStoreClient {
public:
    explicit LocalStoreClient(const Device& device);

    bool IsAvailable() const override { return Available; }
    const Product* FindProduct(const std::string& productId) const override;
    void Purchase(const std::string& productId) override;

    /// The product that waits for the player's answer, or null.
    const Observable<const Product*>& Order() const { return _order; }
    void Confirm();
    void Decline(PurchaseFailureReason reason = PurchaseFailureReason::UserCancelled);

    bool Available = true;

private:
    void Fail(const std::string& productId, PurchaseFailureReason reason);

    const Device& _device;
    const std::vector<Product> _catalogue;
    Observable<const Product*> _order;
    int _ordersCompleted = 0;
    Scope _notices;
};

}
