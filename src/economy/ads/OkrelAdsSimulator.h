/*
 * Implements the IAds interface with the course of a rewarded video set by configuration. The
 * settings are read once into OkrelAdsSimulationConfig, which the simulator holds by reference
 * together with the checker, so both must outlive it. Banners are never loaded, and the
 * interstitial timer calls do nothing.
 */
#pragma once

#include "contracts/IAds.h"
#include "platform/Scope.h"

namespace platform {
class ServiceSettings;
}

namespace economy {

class AdsStateChecker;

// None refuses each video request, NoInternet reports no video available, and the other three
// decide how a started video ends.
enum class AdsRewardCase { None, RewardWatched, RewardCanceled, CloseReward, NoInternet };

// Same order as the enumerators, so a new one needs its name at the matching position.
constexpr auto NamesOf(AdsRewardCase)
{
    return std::array{"None", "RewardWatched", "RewardCanceled", "CloseReward", "NoInternet"};
}

struct OkrelAdsSimulationConfig {
    explicit OkrelAdsSimulationConfig(const platform::ServiceSettings& settings);

    AdsRewardCase RewardCase;
    float DelayToEndAds;
};

/// Adverts without a service: every video has the configured outcome, and nothing is ever shown.
class OkrelAdsSimulator final : public contracts::IAds {
public:
    OkrelAdsSimulator(const OkrelAdsSimulationConfig& config, AdsStateChecker& checker)
        : _config(config), _checker(checker)
    {}

    bool IsRewardedVideoAvailable() const override { return _config.RewardCase != AdsRewardCase::NoInternet; }
    bool IsInterstitialAvailable() const override { return true; }
    bool IsBannerLoaded() const override { return false; }

    void TryShowRewardedVideo(contracts::RewardedCallbacks callbacks, const std::string& placement) override;
    bool ShowInterstitial(platform::Action onClosed, contracts::AdErrorAction, const std::string&) override;
    bool DisplayBanner() override { return false; }
    void HideBanner() override {}
    void ClearInterstitialTimer() override {}
    void StopInterstitialCooldown() override {}
    void OnShareAdsDataValueSet(contracts::AnalyticsStatus) override {}

private:
    void EndVideo(AdsRewardCase outcome, const contracts::RewardedCallbacks& callbacks);

    const OkrelAdsSimulationConfig& _config;
    AdsStateChecker& _checker;
    bool _isRewardShowing = false;
    platform::Scope _scope;
};

}
