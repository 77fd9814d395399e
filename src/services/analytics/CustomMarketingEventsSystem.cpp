/*
 * Keeps running totals of advert and purchase revenue in the preference store and zeroes both once
 * a day has passed. Purchases are added at once, whereas advert reports are collected and added
 * together by a timer.
 */
#include "services/analytics/CustomMarketingEventsSystem.h"

#include "platform/Clock.h"
#include "platform/PreferenceStore.h"
#include "platform/clients/IMediationClient.h"

#include <ranges>

namespace services {

using namespace platform;

CustomMarketingEventsSystem::CustomMarketingEventsSystem(Lazy<IMediationClient> mediation, PreferenceStore& store,
                                                         const Clock& clock)
    : _mediation(mediation),
      _store(store),
      _clock(clock),
      _dailyAdsRevenue(store, "daily_ads_revenue_key"),
      _dailyIapRevenue(store, "daily_iap_revenue")
{}

void CustomMarketingEventsSystem::Initialize()
{
    using enum AdFormat;
    // Totals from an older day are dropped before any new report can arrive.
    ResetAfterADay();
    for (const auto format : {Interstitial, Rewarded, Banner, MediumRectangle, AppOpen})
        _scope.Listen(_mediation->Notices(format).RevenuePaid, [this](const AdInfo* ad) { OnAdRevenuePaidEvent(ad); });
}

void CustomMarketingEventsSystem::OnProductPurchase(const Product& product)
{
    _dailyIapRevenue.SetValue(_dailyIapRevenue.Value() + static_cast<float>(product.LocalizedPrice));
}

void CustomMarketingEventsSystem::OnAdRevenuePaidEvent(const AdInfo* adInfo)
{
    if (!adInfo) {
        Log::Error("Max adInfo is null");
        return;
    }
    Log::Info("New Revenue paid info placement {} revenue {} format {} network name {}", adInfo->Placement,
              adInfo->Revenue, adInfo->AdFormat, adInfo->NetworkName);
    // Only the first report of a batch starts the timer: those at 0, 0.4 and 0.9 seconds are all
    // added at 1 second.
    if (_revenuePaid.empty())
        _scope.After(1, [this] { ProcessNewAdInfo(); });
    _revenuePaid.push_back(adInfo->Revenue);
}

void CustomMarketingEventsSystem::ProcessNewAdInfo()
{
    for (const double revenue : _revenuePaid | std::views::reverse) {
        _dailyAdsRevenue.SetValue(_dailyAdsRevenue.Value() + static_cast<float>(revenue));
        ResetAfterADay();
    }
    // Emptying the list is what lets the next report start a new timer.
    _revenuePaid.clear();
    _store.Flush();
}

void CustomMarketingEventsSystem::ResetAfterADay()
{
    // Changing this key's spelling would lose the stored time of the last reset.
    constexpr auto TimestampKey = "dily_revenue_send_timestamp";
    const auto lastReset = DateTime::FromUnixMilliseconds(0).AddSeconds(_store.GetFloat(TimestampKey));
    // A day is 24 hours since the last reset, not a calendar date: after a reset at 18:00, 17:00
    // the next day is still too early.
    if ((_clock.Now() - lastReset.ToLocal()).Days() < 1)
        return;
    _store.SetFloat(TimestampKey, static_cast<float>(_clock.UtcNow().ToUnixSeconds()));
    _dailyAdsRevenue.SetValue(0);
    _dailyIapRevenue.SetValue(0);
    _store.Flush();
}

}
