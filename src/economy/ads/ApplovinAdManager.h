/*
 * Implements the advert interface on top of the mediation client. Callers start it through
 * InitializeSdk; the private overrides are steps that AbstractAdManager calls, and the rest react
 * to the client's notices. All of that reaction hangs on the scopes below, which hold listeners,
 * timers and waits.
 */
#pragma once

#include "economy/ads/AbstractAdManager.h"
#include "platform/clients/IMediationClient.h"

namespace platform {
class Device;
class Http;
}

namespace services {
struct StartingConsent;
}

namespace economy {

class ApplovinAdConfig;
class ImpressionReporter;

/// Connects the advert rules to the mediation service, and keeps an advert of each format loaded.
class ApplovinAdManager final : public AbstractAdManager {
public:
    ApplovinAdManager(const ApplovinAdConfig& config, services::IAnalytics& analytics, AdsStateChecker& checker,
                      platform::IMediationClient& client, ImpressionReporter& reporter, const platform::Device& device,
                      platform::Http& http, const services::StartingConsent& consent);

    /// Starts the service, unless it is switched off for where the device is.
    void InitializeSdk(bool inChina, const std::string& userId);

    std::string AdSystemName() const override { return "Applovin"; }
    void HideBanner() override;
    void OnShareAdsDataValueSet(contracts::AnalyticsStatus status) override;

private:
    void OnInitialize() override;
    bool IsRewardedVideoReady() const override;
    bool IsInterstitialReady() const override;
    void ShowRewardedVideo() override;
    void OnShowInterstitial() override;
    void ShowBanner() override;
    void LoadInterstitial() override;
    void LoadBanner() override;

    void ListenToRewarded(const platform::AdNotices& notices);
    void ListenToInterstitial(const platform::AdNotices& notices);
    void ListenToBanner(const platform::AdNotices& notices);
    void OnSdkInitialized();
    void ApplyConsent();
    void LoadRewardedAd();
    void BackOffRewarded();
    void BackOffInterstitial();
    // A coroutine that holds the action back until there is a connection. Run it in a scope, whose
    // Clear can then drop the wait.
    platform::Routine WhenConnected(platform::Action action);

    // These references are not owned and must outlive the manager, since listeners and waits go on
    // using them.
    const ApplovinAdConfig& _config;
    platform::IMediationClient& _client;
    ImpressionReporter& _reporter;
    const platform::Device& _device;
    platform::Http& _http;
    // Failed loads since the last success, counted per format, so trouble with one does not slow
    // the other.
    int _rewardedAdRetryAttempt = 0;
    int _interstitialRetryAttempt = 0;
    // Each retry and the banner wait has its own scope, so clearing one cancels just that work and
    // leaves the listeners in _scope alone.
    platform::Scope _reloadRewardedAd;
    platform::Scope _reloadInterstitial;
    platform::Scope _bannerLoad;
    platform::Scope _scope;
};

}
