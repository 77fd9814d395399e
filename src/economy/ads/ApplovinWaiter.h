/*
 * A start-up step that hands the region and the attribution id to the advert manager, announces
 * the advert system and completes at once. Loading goes on in the background through the manager's
 * own listeners.
 */
#pragma once

#include "economy/ads/ApplovinAdManager.h"
#include "framework/commands/AbstractWaiter.h"
#include "platform/clients/AnalyticsClients.h"
#include "services/geo/GeoData.h"

namespace economy {

/// Asks the mediation service to start, and does not wait for it.
class ApplovinWaiter final : public framework::AbstractWaiter {
public:
    ApplovinWaiter(ApplovinAdManager& ads, const services::GeoData& geo, platform::IAppsFlyerClient& attribution,
                   platform::Signal<contracts::AdsInitedSignal>& inited)
        : _ads(ads), _geo(geo), _attribution(attribution), _inited(inited)
    {}

    int Order() const override { return -44; }

private:
    void Execute() override
    {
        _ads.InitializeSdk(_geo.InCn(), _attribution.GetAppsFlyerId());
        // Raised after the request to start, and also when InitializeSdk turned the start down for
        // the region. Listeners must not take it as proof that adverts can load.
        _inited.Raise({_ads.AdSystemName()});
        Complete(true);
    }

    ApplovinAdManager& _ads;
    const services::GeoData& _geo;
    platform::IAppsFlyerClient& _attribution;
    platform::Signal<contracts::AdsInitedSignal>& _inited;
};

}
