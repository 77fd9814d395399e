/*
 * Starts the three advert formats and passes paid revenue on to analytics. Listening begins only
 * in Initialize(), so revenue reported earlier isn't recorded here, and a notice without advert
 * details is logged instead of sent.
 */
#include "economy/ads/AdManager.h"

#include "contracts/IAnalyticsManager.h"

namespace economy {

void AdManager::Initialize(int adMinimumLevel, const std::string& bannerMinimumLevelSettings,
                           contracts::BannerPosition bannerPosition)
{
    _bannerPosition = bannerPosition;
    _interstitials.Start(adMinimumLevel);
    _videos.Start();
    _banner.Start(bannerMinimumLevelSettings);
    _scope.Listen(_relay.OnAdRevenuePaidEvent, [this](const platform::AdInfo* info) { OnAdRevenuePaid(info); });
}

void AdManager::OnAdRevenuePaid(const platform::AdInfo* info)
{
    if (info)
        _analytics->ad_revenue_paid(info->AdUnitIdentifier, info->AdFormat, info->NetworkName, info->Revenue);
    else
        platform::Log::Error("Max adInfo is null (AdManager)");
}

}
