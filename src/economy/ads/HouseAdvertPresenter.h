/*
 * The view model behind the local client's adverts. The views read its properties and call its
 * invokable methods, which go straight to the client; the client's answer comes back through the
 * subscriptions made in the constructor.
 */
#pragma once

#include "contracts/IAdManager.h"
#include "framework/stage/Stage.h"
#include "framework/stage/ViewModel.h"
#include "platform/clients/LocalMediationClient.h"

namespace platform {
class BackKey;
}

namespace economy {

/// Draws what the stand-in mediation client shows. Its views are no panels, as a real service's would not be.
class HouseAdvertPresenter : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A service")
    Q_PROPERTY(int tip READ Tip NOTIFY changed)
    Q_PROPERTY(bool rewarded READ IsRewarded NOTIFY changed)
    Q_PROPERTY(int secondsToReward READ SecondsToReward NOTIFY changed)
    Q_PROPERTY(int rewardSeconds READ RewardSeconds CONSTANT)
    Q_PROPERTY(int bannerHeight READ BannerHeight CONSTANT)

public:
    HouseAdvertPresenter(platform::LocalMediationClient& client, framework::Stage& stage, platform::BackKey& backKey);

    /// From 1.
    int Tip() const { return _advert.Number % TipCount + 1; }
    bool IsRewarded() const { return _advert.Format == platform::AdFormat::Rewarded; }
    int SecondsToReward() const { return _advert.SecondsToReward; }
    static int RewardSeconds() { return platform::LocalMediationClient::RewardSeconds; }
    /// The room that the screens keep for a banner.
    static int BannerHeight() { return contracts::BannerHeight; }

    // Just asks the client. The card goes when the client reports that no advert is left.
    Q_INVOKABLE void Close() { _client.CloseAdvert(); }
    Q_INVOKABLE void ClickAdvert() { _client.ClickAdvert(); }
    Q_INVOKABLE void ClickBanner() { _client.ClickBanner(); }

private:
    // Tip wraps round this count: advert number 7 gives tip 8, and number 8 gives tip 1 again. It
    // has to match the number of tips the card can show.
    static constexpr int TipCount = 8;

    void ShowAdvert(const std::optional<platform::HouseAdvert>& advert);
    void ShowBanner(std::optional<platform::BannerPlace> place);
    bool OnBackKey();

    platform::LocalMediationClient& _client;
    framework::Stage& _stage;
    // Keeps the last advert after it has closed, so the card still has values to draw until it is
    // removed.
    platform::HouseAdvert _advert{};
    // Assigning an empty View takes the old one off the stage.
    framework::View _card;
    framework::View _strip;
    // Apart from _scope, so that cancelling a pending removal does not end the subscriptions.
    platform::Scope _cardRemoval;
    platform::Scope _scope;
};

}
