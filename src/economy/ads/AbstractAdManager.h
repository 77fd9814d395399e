/*
 * Declares the split between shared advert rules and one mediation service. Show requests are
 * final and reach the service through the virtual hooks; its replies come back through the
 * protected event methods, which use the callbacks and placement kept from the request. For a
 * rewarded video the adapter reports opened, then rewarded if it was earned, then closed. An
 * interstitial ends in either closed or show failed, and both of these load the next one.
 */
#pragma once

#include "contracts/IAds.h"
#include "platform/Container.h"
#include "platform/Scope.h"

namespace services {
class IAnalytics;
}

namespace economy {

class AbstractAdConfig;
class AdsStateChecker;

/// The advert rules that hold for any mediation service. An adapter fills the hooks and passes on the service's
/// notices.
class AbstractAdManager : public contracts::IAds, public platform::IInitializable {
public:
    void Initialize() final { OnInitialize(); }
    virtual std::string AdSystemName() const = 0;

    bool IsRewardedVideoAvailable() const final { return IsRewardedVideoReady(); }
    bool IsInterstitialAvailable() const final { return IsInterstitialReady(); }
    bool IsBannerLoaded() const final { return _isBannerLoaded; }

    void TryShowRewardedVideo(contracts::RewardedCallbacks callbacks, const std::string& placement) final;
    bool ShowInterstitial(platform::Action onClosed, contracts::AdErrorAction onError,
                          const std::string& placement) final;
    bool DisplayBanner() final;
    // Despite the name, this starts the cooldown afresh; StopInterstitialCooldown() is what ends
    // it early.
    void ClearInterstitialTimer() final { StartInterstitialCooldown(); }
    void StopInterstitialCooldown() final;
    void OnShareAdsDataValueSet(contracts::AnalyticsStatus status) override { _sendStatus = status; }

    // Every status but Disabled counts as sharing.
    bool IsShareAdsData() const { return _sendStatus != contracts::AnalyticsStatus::Disabled; }
    void ReportRewardedNotReady(const std::string& placement);

    platform::Event<> EventInterstitialAdLoadFailed;

protected:
    AbstractAdManager(const AbstractAdConfig& config, services::IAnalytics& analytics, AdsStateChecker& checker,
                      contracts::AnalyticsStatus sendStatus);

    virtual void OnInitialize() = 0;
    virtual bool IsRewardedVideoReady() const = 0;
    virtual bool IsInterstitialReady() const = 0;
    // The base version only raises the event, so an override has to call it to keep listeners
    // informed.
    virtual void ShowRewardedVideo() { EventRewardedVideoAdRequested.Raise(); }
    virtual void OnShowInterstitial() { EventInterstitialAdRequested.Raise(); }
    virtual void ShowBanner() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void LoadBanner() = 0;

    void RewardedVideoAdOpenedEvent();
    void RewardedVideoAdRewardedEvent();
    void RewardedVideoAdClosedEvent();
    void RewardedVideoAdShowFailedEvent(const std::string& errorCode);
    // A loaded interstitial clears the count, so the limit applies to failures in a row.
    void InterstitialAdReadyEvent() { _interstitialReloadAttempts = 0; }
    /// Reloads at a fixed interval, for an adapter without a back-off of its own.
    void InterstitialAdLoadFailedEvent();
    void InterstitialAdShowFailedEvent(const std::string& errorCode);
    void InterstitialAdClosedEvent();
    void BannerAdLoadedEvent();
    void BannerAdLoadFailedEvent(const std::string& errorCode);

    /// Logs when the answer is no.
    bool MayReloadInterstitial(int attempts) const;

    services::IAnalytics& _analytics;
    // Gates DisplayBanner(). This class sets it and never clears it, so an adapter that drops its
    // banner must do that itself.
    bool _isBannerLoaded = false;

private:
    void StartInterstitialCooldown();
    void Report(const std::string& eventName, const std::string& placement);
    void OnAdFailedEvent(const std::string& eventName, const std::string& errorCode, const std::string& placement);

    const AbstractAdConfig& _adsConfig;
    AdsStateChecker& _checker;
    contracts::AnalyticsStatus _sendStatus;
    // Shared by both full-screen formats: it names the placement started last, and the notices
    // report under it.
    std::string _placement;
    contracts::RewardedCallbacks _rewarded;
    platform::Action _onInterstitialClosed;
    contracts::AdErrorAction _onInterstitialError;
    bool _rewardedVideoAdRewarded = false;
    bool _isInterstitialCooldown = false;
    int _interstitialReloadAttempts = 0;
    platform::Scope _interCooldown;
    platform::Scope _interReload;
};

}
