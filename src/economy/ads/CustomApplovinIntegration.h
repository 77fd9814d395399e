#pragma once

#include "platform/Container.h"
#include "platform/Scope.h"
#include "platform/clients/IMediationClient.h"

namespace economy {

/// Relays to the game the mediation service's notices that `IAds` does not carry.
class CustomApplovinIntegration final : public platform::IInitializable {
public:
    explicit CustomApplovinIntegration(platform::IMediationClient& client) : _client(client) {}

    void Initialize() override;
    /// The unit id of the last banner that loaded.
    const std::string& BannerPlacement() const { return _bannerPlacement; }

    platform::Event<> OnRewardedReceivedRewardEvent;
    platform::Event<> OnBannerLoadedEvent;
    platform::Event<const platform::AdInfo&> OnBannerClickedEvent;
    platform::Event<const platform::AdError&> OnInterstitialDisplayFailedEvent;
    platform::Event<const platform::AdInfo*> OnAdRevenuePaidEvent;

private:
    platform::IMediationClient& _client;
    std::string _bannerPlacement;
    platform::Scope _scope;
};

}
