/*
 * Passes selected notices of the mediation client on as events of its own, and remembers which
 * banner unit loaded last.
 */
#include "economy/ads/CustomApplovinIntegration.h"

namespace economy {

using namespace platform;

void CustomApplovinIntegration::Initialize()
{
    using enum AdFormat;
    _scope.Listen(_client.Notices(Rewarded).RewardReceived, [this] { OnRewardedReceivedRewardEvent.Raise(); });
    _scope.Listen(_client.Notices(Banner).Loaded, [this](const AdInfo& info) {
        // Stored before the event is raised, so listeners that read BannerPlacement see the new
        // banner.
        _bannerPlacement = info.AdUnitIdentifier;
        OnBannerLoadedEvent.Raise();
    });
    _scope.Listen(_client.Notices(Banner).Clicked, [this](const AdInfo& info) { OnBannerClickedEvent.Raise(info); });
    _scope.Listen(_client.Notices(Interstitial).DisplayFailed,
                  [this](const AdError& error) { OnInterstitialDisplayFailedEvent.Raise(error); });
    for (const auto format : {Rewarded, Banner, Interstitial, AppOpen}) {
        // The pointer is passed on unchecked, so listeners must handle null themselves.
        _scope.Listen(_client.Notices(format).RevenuePaid,
                      [this](const AdInfo* info) { OnAdRevenuePaidEvent.Raise(info); });
    }
}

}
