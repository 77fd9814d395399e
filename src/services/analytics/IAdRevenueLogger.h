/*
 * Declares how a class is told the network, amount, currency and further parameters of advert
 * revenue.
 */
#pragma once

#include "platform/clients/EventParameters.h"

namespace services {

/// Hears of every paid impression.
class IAdRevenueLogger {
public:
    virtual ~IAdRevenueLogger() = default;
    virtual void LogAdRevenue(const std::string& monetizationNetworkName, double revenue, const std::string& currency,
                              const platform::EventParameters& additionalParams) = 0;
};

}
