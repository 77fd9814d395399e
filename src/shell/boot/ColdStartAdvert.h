#pragma once

#include "contracts/IAnalyticsManager.h"
#include "platform/Routine.h"
#include "shell/flow/AppOpenLoad.h"

namespace data {
class ICommonSaveData;
class IProgressSaveData;
}

namespace shell {

/// The app-open advert that may come before the first screen.
class ColdStartAdvert {
public:
    ColdStartAdvert(platform::IMediationClient& client, contracts::IAnalyticsManager& analytics,
                    data::ICommonSaveData& common, const data::IProgressSaveData& progress)
        : _client(client), _analytics(analytics), _common(common), _progress(progress)
    {}

    /// Ends when the advert has closed or failed, and at once when none is due.
    platform::Routine TryShow();

private:
    void Show();

    platform::IMediationClient& _client;
    contracts::IAnalyticsManager& _analytics;
    data::ICommonSaveData& _common;
    const data::IProgressSaveData& _progress;
    AppOpenLoad _load;
};

}
