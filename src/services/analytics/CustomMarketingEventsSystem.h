#pragma once

#include "contracts/IAnalyticsManager.h"
#include "framework/prefs/PrefsValue.h"
#include "platform/Container.h"
#include "platform/Scope.h"

namespace platform {
class Clock;
class IMediationClient;
struct AdInfo;
}

namespace services {

/// Adds up each day's revenue from adverts and from purchases.
class CustomMarketingEventsSystem final : public contracts::ICustomMarketingEventsSystem,
                                          public platform::IInitializable {
public:
    CustomMarketingEventsSystem(platform::Lazy<platform::IMediationClient> mediation, platform::PreferenceStore& store,
                                const platform::Clock& clock);

    void Initialize() override;
    void OnProductPurchase(const platform::Product& product) override;

private:
    void OnAdRevenuePaidEvent(const platform::AdInfo* adInfo);
    void ProcessNewAdInfo();
    void ResetAfterADay();

    platform::Lazy<platform::IMediationClient> _mediation;
    platform::PreferenceStore& _store;
    const platform::Clock& _clock;
    framework::PrefsFloat _dailyAdsRevenue;
    framework::PrefsFloat _dailyIapRevenue;
    /// Reports are taken over a second after the first of them, so that a burst costs one write.
    std::vector<double> _revenuePaid;
    platform::Scope _scope;
};

}
