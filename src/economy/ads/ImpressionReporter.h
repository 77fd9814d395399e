#pragma once

#include "platform/clients/IMediationClient.h"

namespace services {
class IAdRevenueLogger;
class IAnalytics;
}

namespace economy {

/// Tells analytics and the revenue loggers of each paid impression and each click.
class ImpressionReporter {
public:
    ImpressionReporter(services::IAnalytics& analytics, std::vector<services::IAdRevenueLogger*> loggers)
        : _analytics(analytics), _adRevenueLoggers(std::move(loggers))
    {}

    void ReportRevenue(const platform::AdInfo* info);
    void ReportClick(const platform::AdInfo& info);

private:
    services::IAnalytics& _analytics;
    std::vector<services::IAdRevenueLogger*> _adRevenueLoggers;
};

}
