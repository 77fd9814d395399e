/*
 * Turns the mediation service's revenue and click notices into analytics events. One paid
 * impression goes to Firebase twice, to Amplitude once and to each revenue logger, while a click
 * goes to Amplitude alone. The object keeps no count, so a notice that arrives twice is reported
 * twice.
 */
#include "economy/ads/ImpressionReporter.h"

#include "platform/Log.h"
#include "services/analytics/IAdRevenueLogger.h"
#include "services/analytics/IAnalytics.h"

namespace economy {

using namespace platform;
using services::AnalyticsType;

namespace {

const std::string Currency = "USD";

// Flattens the waterfall into one text, with the number of network responses instead of their
// contents, such as "[WaterfallInfo: name = Main, latency = 120, networkResponses = 3]".
std::string Describe(const WaterfallInfo& waterfall)
{
    return fmt::format("[WaterfallInfo: name = {}, latency = {}, networkResponses = {}]", waterfall.Name,
                       waterfall.LatencyMillis, waterfall.NetworkResponses.size());
}

// Shared by the impression and click events, so a key added or renamed here changes both.
EventParameters Details(const AdInfo& info)
{
    return {{"placement", info.Placement},
            {"revenue", info.Revenue},
            {"creative_id", info.CreativeIdentifier},
            {"network_name", info.NetworkName},
            {"network_placement", info.NetworkPlacement},
            {"ad_unit_id", info.AdUnitIdentifier},
            {"ad_format", info.AdFormat},
            {"revenue_precision", info.RevenuePrecision},
            {"waterfall_info", Describe(info.Waterfall)}};
}

}

void ImpressionReporter::ReportRevenue(const AdInfo* info)
{
    // Nothing is sent for a null notice, since there is no revenue or unit to attach.
    if (!info) {
        Log::Error("Max adInfo is null");
        return;
    }
    _analytics.CustomEvent("ad_impression",
                           {{"ad_platform", "AppLovin"},
                            {"ad_source", info->NetworkName},
                            {"ad_unit_name", info->AdUnitIdentifier},
                            {"ad_format", info->AdFormat},
                            {"value", info->Revenue},
                            {"currency", Currency}},
                           AnalyticsType::Firebase, false);
    _analytics.CustomEvent("ad_impression_show_max", Details(*info), AnalyticsType::Amplitude, false);
    // Revenue is passed on as it came, labelled with Currency and without conversion.
    for (auto* logger : _adRevenueLoggers) {
        logger->LogAdRevenue(info->NetworkName, info->Revenue, Currency,
                             {{"network_placement", info->NetworkPlacement},
                              {"ad_unit_id", info->AdUnitIdentifier},
                              {"ad_format", info->AdFormat}});
    }
    // Repeats the value already sent in ad_impression under a second name. Adding up both events
    // would count a revenue of 0.01 as 0.02.
    _analytics.CustomEvent("max_ad_impression", {{"value", info->Revenue}, {"currency", Currency}},
                           AnalyticsType::Firebase, false);
}

void ImpressionReporter::ReportClick(const AdInfo& info)
{
    _analytics.CustomEvent("ad_impression_click_max", Details(info), AnalyticsType::Amplitude, false);
}

}
