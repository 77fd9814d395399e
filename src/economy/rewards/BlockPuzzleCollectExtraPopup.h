/*
 * Publishes the offer and the state of its buttons to QML and takes the player's choice back
 * through the invokable methods. Initialize fills _offer, from which the shown amounts are read,
 * and ShowPanel starts the delay before declining opens up. The services are held by reference and
 * must outlive the popup, while the coin counter belongs to it.
 */
#pragma once

#include "contracts/Payloads.h"
#include "economy/shop/ShopCoinsCounter.h"
#include "framework/panels/UIPanel.h"

namespace platform {
class Device;
}

namespace contracts {
class IAdManager;
class IAnalyticsManager;
class IMainMediator;
}

namespace economy {

class RewardGranter;

/// Offers more keys and coins for a video after a run of the block puzzle. Its payload is a
/// `contracts::BlockPuzzleCollectExtraPopupData`.
class BlockPuzzleCollectExtraPopup : public framework::UIPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the panel manager")
    Q_PROPERTY(economy::ShopCoinsCounter* coins READ Coins CONSTANT)
    Q_PROPERTY(int extraKeys READ ExtraKeys NOTIFY changed)
    Q_PROPERTY(int extraCoins READ ExtraCoins NOTIFY changed)
    Q_PROPERTY(bool canCollect MEMBER _canCollect NOTIFY changed)
    Q_PROPERTY(bool canDecline MEMBER _canDecline NOTIFY changed)

public:
    BlockPuzzleCollectExtraPopup(RewardGranter& granter, contracts::IAdManager& ads,
                                 contracts::IAnalyticsManager& analytics, contracts::IMainMediator& mediator,
                                 const platform::Device& device, std::unique_ptr<ShopCoinsCounter> coins);

    void Initialize(const framework::UIPanelData& data) override;
    void ShowPanel(bool showInstant) override;

    // The popup keeps ownership; the pointer is valid only while the popup lives.
    ShopCoinsCounter* Coins() const { return _coins.get(); }
    int ExtraKeys() const { return _offer.keys; }
    /// As shown: none when the install has no shop.
    int ExtraCoins() const { return _coins->IsShopEnabled() ? _offer.coins : 0; }

    Q_INVOKABLE void OnCollect();
    // Declining is a close without the bonus, so the opener is told of 0 keys.
    Q_INVOKABLE void Hide() { Close(false); }
    Q_INVOKABLE void GotoShop();

private:
    void Close(bool withBonus);

    RewardGranter& _granter;
    contracts::IAdManager& _ads;
    contracts::IAnalyticsManager& _analytics;
    contracts::IMainMediator& _mediator;
    const platform::Device& _device;
    std::unique_ptr<ShopCoinsCounter> _coins;
    contracts::BlockPuzzleCollectExtraPopupData _offer;
    // False only during the rest that follows a tap on collect.
    bool _canCollect = true;
    // Turns true when the delay started by ShowPanel runs out.
    bool _canDecline = false;
};

}
