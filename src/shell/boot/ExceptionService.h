#pragma once

#include "contracts/IAnalyticsManager.h"
#include "platform/Container.h"

namespace shell {

/// Reports every logged exception to analytics.
class ExceptionService {
public:
    explicit ExceptionService(platform::Lazy<contracts::IAnalyticsManager> analytics);

private:
    platform::Connection _listener;
};

}
