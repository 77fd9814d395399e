#pragma once

#include "contracts/IAdManager.h"
#include "contracts/IAnalyticsManager.h"
#include "contracts/IMainMediator.h"
#include "platform/Scope.h"
#include "shell/flow/AppOpenLoad.h"

namespace data {
class ICommonSaveData;
class IProgressSaveData;
}

namespace shell {

/// The app-open advert that may greet a player who comes back to the game.
class SoftLaunchAdvert {
public:
    SoftLaunchAdvert(platform::IMediationClient& client, const contracts::IAdManager& ads,
                     contracts::IAnalyticsManager& analytics, const contracts::IMainMediator& mediator,
                     data::ICommonSaveData& common, const data::IProgressSaveData& progress);

    void TryShow();

private:
    void OnLoaded(const platform::AdInfo& advert);
    void Show();
    void OnHidden();
    std::string CurrentPlacement() const;

    platform::IMediationClient& _client;
    const contracts::IAdManager& _ads;
    contracts::IAnalyticsManager& _analytics;
    const contracts::IMainMediator& _mediator;
    data::ICommonSaveData& _common;
    const data::IProgressSaveData& _progress;
    AppOpenLoad _load;
    std::string _placement;
    /// Holds the listeners of the one attempt that is under way.
    platform::Scope _attempt;
    platform::Scope _loading;
    bool _inProgress = false;
};

}
