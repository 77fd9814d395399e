/*
 * Builds the events about adverts, purchases and the shop. Most advert methods take their
 * parameters from `Advert`, the app-open ones from `AppOpenLoad`, and the purchase ones from
 * `GameFacts`. The mask at the end of a call picks the receivers, and a call without one reaches
 * Amplitude as well as the acquisition pair. The order in which the parts are joined is the order
 * of the parameters in the report, so it differs on purpose between events that look alike.
 */
#include "services/analytics/catalogue/AnalyticsManager.h"

#include "services/analytics/catalogue/Receipt.h"

namespace services {

using namespace contracts;
using namespace platform;
using enum AnalyticsType;

namespace {

EventParameters PlacementIfAny(const std::string& placement)
{
    // Leaves the key out altogether when there is no placement, where `Advert` would send an empty
    // text.
    return placement.empty() ? EventParameters() : EventParameters{{"placement", placement}};
}

EventParameters AppOpenLoad(int noAdsFail, int latency, const std::string& networkName)
{
    // The part shared by the four app-open events; each puts its own `count`, and a placement
    // where it has one, in front.
    return {{"no_ads_fail", noAdsFail}, {"latency", latency}, {"network_name", networkName}};
}

}

EventParameters AnalyticsManager::Advert(const std::string& placement, const EventParameters& details) const
{
    // Gives the position, the placement, the details and the balance version, in that order.
    // Without details the third part is empty and adds nothing.
    return _facts.Position() + With{{"placement", placement}} + details + Balance();
}

void AnalyticsManager::ad_revenue_paid(const std::string& adUnitId, const std::string& adFormat,
                                       const std::string& networkName, double revenue)
{
    // Logs the revenue both as the double that came in and as the decimal made from it, the two
    // forms that are sent below.
    Log::Info("-test revenue = {}, (decimal) revenue = {}", revenue, TextOf(Decimal{revenue}));
    // Calls the hub itself, so there is no event entry in the log, and the last argument leaves
    // the default parameters out. The same sum goes out twice, as a double in `value` and as a
    // decimal in `af_revenue`.
    _analytics.CustomEvent("ad_revenue_paid",
                           {{"ad_platform", "AppLovin"},
                            {"ad_unit_name", adUnitId},
                            {"ad_format", adFormat},
                            {"ad_source", networkName},
                            {"value", revenue},
                            {"currency", "USD"},
                            {"af_revenue", Decimal{revenue}}},
                           Firebase, false);
}

void AnalyticsManager::ad_interstitial_needed(AdPlacementName placementName)
{
    // Sends the placement alone, without the position or the balance version that the other
    // interstitial events carry.
    SendEvent("ad_interstitial_needed", PlacementIfAny(_facts.Placement(placementName)), UA);
}

void AnalyticsManager::ad_banner_show(const std::string& placementName)
{
    SendEvent("ad_banner_show", Advert(placementName));
}

void AnalyticsManager::ad_banner_request(const std::string& placementName)
{
    SendEvent("ad_banner_request", Advert(placementName));
}

void AnalyticsManager::ad_banner_click(const std::string& placementName, const std::string& networkName)
{
    // The network stands between the placement and the balance version, for that is where `Advert`
    // puts its details.
    SendEvent("ad_banner_click", Advert(placementName, {{"network", networkName}}));
}

void AnalyticsManager::ad_rewarded_cancel(const std::string& placementName)
{
    // Not built with `Advert`, because here the balance version comes before the placement, and an
    // empty placement is dropped.
    SendEvent("ad_rewarded_cancel", _facts.Position() + Balance() + PlacementIfAny(placementName), UA);
}

void AnalyticsManager::ad_rewarded_needed(const std::string& placementName)
{
    SendEvent("ad_rewarded_needed", Advert(placementName));
}

void AnalyticsManager::ad_rewarded_request(const std::string& placementName)
{
    SendEvent("ad_rewarded_request", Advert(placementName));
}

void AnalyticsManager::ad_rewarded_fail(const std::string& placementName, const std::string& errorCode)
{
    SendEvent("ad_rewarded_fail", Advert(placementName, {{"fail_reason", errorCode}}));
}

void AnalyticsManager::ad_rewarded_show(const std::string& placementName)
{
    SendEvent("ad_rewarded_show", Advert(placementName));
}

void AnalyticsManager::ad_interstitial_start(AdPlacementName placementName)
{
    // The mask keeps the interstitial events away from Amplitude, while the banner events above
    // have none and reach it.
    SendEvent("ad_interstitial_start", Advert(_facts.Placement(placementName)), UA);
}

void AnalyticsManager::ad_interstitial_fail(AdPlacementName placementName, const std::string& code,
                                            const std::string& message)
{
    // Code and message form one text with a space between them: "3" and "No fill" become "3 No
    // fill".
    SendEvent("ad_interstitial_fail", Advert(_facts.Placement(placementName), {{"fail_reason", code + " " + message}}),
              UA);
}

void AnalyticsManager::ad_interstitial_show(AdPlacementName placementName)
{
    Log::Info("ad_interstitial_show {}", NameOf(placementName));
    SendEvent("ad_interstitial_show", Advert(_facts.Placement(placementName)), UA);
}

void AnalyticsManager::appopen_coldstart_show(int count, int noAdsFail, int latency, const std::string& networkName)
{
    // Only AppsFlyer receives the app-open events. This one and `appopen_coldstart_shown` differ
    // in a single letter of the name, so take care when editing either.
    SendEvent("appopen_coldstart_show", With{{"count", count}} + AppOpenLoad(noAdsFail, latency, networkName),
              Appsflyer);
}

void AnalyticsManager::appopen_coldstart_shown(int count, int noAdsFail, int latency, const std::string& networkName)
{
    SendEvent("appopen_coldstart_shown", With{{"count", count}} + AppOpenLoad(noAdsFail, latency, networkName),
              Appsflyer);
}

void AnalyticsManager::appopen_softlunch_show(int count, const std::string& placement, int noAdsFail, int latency,
                                              const std::string& networkName)
{
    // Follows the cold start event, with the placement added right after the count.
    SendEvent("appopen_softlunch_show",
              With{{"count", count}, {"placement", placement}} + AppOpenLoad(noAdsFail, latency, networkName),
              Appsflyer);
}

void AnalyticsManager::appopen_softlunch_shown(int count, const std::string& placement, int noAdsFail, int latency,
                                               const std::string& networkName)
{
    SendEvent("appopen_softlunch_shown",
              With{{"count", count}, {"placement", placement}} + AppOpenLoad(noAdsFail, latency, networkName),
              Appsflyer);
}

void AnalyticsManager::inapp_purchase_started(const platform::Product& product)
{
    // `Purchase` takes a pointer because a failed or cancelled purchase passes its product that
    // way; here there is always one.
    SendEvent("inapp_purchase_started", _facts.Purchase(&product));
}

void AnalyticsManager::inapp_purchase_completed(const platform::Product& product)
{
    const auto receipt = ProductCustomReceipt::Read(product.Receipt);
    Log::Info("[IAP-Analytics] Store = {}, TransactionID = {}", receipt.Store, receipt.TransactionID);
    Log::Info("[IAP-Analytics] Android receipt_number = {}", receipt.OrderId);
    // The receipt number has to come first in the report, so the purchase facts are added to it
    // and not the other way round.
    auto parameters = With{{"receipt_number", receipt.OrderId}} + _facts.Purchase(&product);
    // Set after the join, so the price is the decimal's text whatever `Purchase` may have put
    // under that key.
    parameters["price"] = TextOf(Decimal{product.LocalizedPrice});
    // Two separate sends, one for each provider, so the log shows the event twice for one
    // purchase. Amplitude is not among the receivers, although it does get the started, failed and
    // cancelled events.
    for (const auto mask : {Appsflyer, Firebase})
        SendEvent("inapp_purchase_completed", parameters, mask);
    // Comes last and only if a system has been set, so the purchase is reported either way.
    if (_customMarketingEventsSystem)
        _customMarketingEventsSystem->OnProductPurchase(product);
}

void AnalyticsManager::inapp_purchase_failed(const platform::Product* product,
                                             platform::PurchaseFailureReason failureReason)
{
    // The reason is sent by name, not by number, and follows the purchase facts.
    SendEvent("inapp_purchase_failed", _facts.Purchase(product) + With{{"fail_reason", NameOf(failureReason)}});
}

void AnalyticsManager::inapp_purchase_cancelled(const platform::Product* product)
{
    SendEvent("inapp_purchase_cancelled", _facts.Purchase(product));
}

void AnalyticsManager::store_open(const std::string& placement)
{
    constexpr int FirstSeason = 1;
    // Asks for the finished levels of season 1 only, while `store_click` below passes no season
    // and takes the default of `FinishedLevels`.
    SendEvent("store_open", With{{"placement", placement}} + _facts.FinishedLevels(FirstSeason), UA);
}

void AnalyticsManager::store_click(const std::string& item)
{
    SendEvent("store_click", With{{"item", item}} + _facts.FinishedLevels(), UA);
}

}
