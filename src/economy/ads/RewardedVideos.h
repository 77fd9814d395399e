/*
 * Declares the state of a rewarded request and the two ways to ask for one: by placement name, or
 * by booster type, which also chooses the placement. The stored request holds the caller's
 * callbacks until the advert answers. IsInProgress turns true just before the advert service is
 * asked and false once an ending is reported.
 */
#pragma once

#include "contracts/IAdManager.h"
#include "economy/ads/AdServices.h"

namespace platform {
class Device;
}

namespace data {
class IHintSaveData;
class Preferences;
}

namespace economy {

class AdsStateChecker;

/// Follows the one rewarded request from the asking to its end, and grants hints that were asked for by booster.
class RewardedVideos {
public:
    RewardedVideos(AdServices& services, AdsStateChecker& checker, data::IHintSaveData& hints,
                   const data::Preferences& preferences, const platform::Device& device)
        : _services(services), _checker(checker), _hints(hints), _preferences(preferences), _device(device)
    {}

    void Start();
    void Show(const std::string& placement, contracts::RewardedRequest request);
    void Show(contracts::BoosterType boosterType, contracts::RewardedRequest request);
    bool IsInProgress() const { return _inProgress; }

private:
    void Request(const std::string& placement, contracts::RewardedRequest request, platform::Action onReward);
    void OnBoosterReward();
    void OnCancel();
    void OnError(const std::string& errorCode);

    AdServices& _services;
    AdsStateChecker& _checker;
    data::IHintSaveData& _hints;
    const data::Preferences& _preferences;
    const platform::Device& _device;
    bool _inProgress = false;
    std::string _placement;
    contracts::RewardedRequest _request;
    // Last member, so it is destroyed before the flag and placement its listeners use.
    platform::Scope _scope;
};

}
