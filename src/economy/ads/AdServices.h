/*
 * Bundles what the advert rules share, so each rule class can take one AdServices instead of seven
 * arguments. It owns nothing: the members are references or Lazy handles, and whatever is bound
 * behind them must outlive the bundle and its users.
 */
#pragma once

#include "contracts/IAds.h"
#include "economy/ads/CustomApplovinIntegration.h"

namespace contracts {
class IAnalyticsManager;
class IMainMediator;
}

namespace data {
class ICommonSaveData;
}

namespace economy {

class LevelsPlayed;

/// What the rules of every advert format work with.
struct AdServices {
    AdServices(contracts::IAds& ads, platform::IMediationClient& mediation, CustomApplovinIntegration& relay,
               data::ICommonSaveData& common, const LevelsPlayed& levels,
               platform::Lazy<contracts::IAnalyticsManager> analytics,
               platform::Lazy<contracts::IMainMediator> mediator)
        : Ads(ads),
          Mediation(mediation),
          Relay(relay),
          Common(common),
          Levels(levels),
          Analytics(analytics),
          Mediator(mediator)
    {}

    contracts::IAds& Ads;
    platform::IMediationClient& Mediation;
    CustomApplovinIntegration& Relay;
    data::ICommonSaveData& Common;
    const LevelsPlayed& Levels;
    // These two are held through Lazy, so the constructor just stores the handles. Users reach the
    // service with -> or * at the moment of use.
    platform::Lazy<contracts::IAnalyticsManager> Analytics;
    platform::Lazy<contracts::IMainMediator> Mediator;
};

}
