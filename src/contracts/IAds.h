#pragma once

#include "contracts/Enums.h"
#include "platform/Event.h"

#include <string>

namespace contracts {

using AdErrorAction = std::function<void(const std::string& errorCode)>;

/// Any of them may be empty.
struct RewardedCallbacks {
    platform::Action OnClosed = {};
    platform::Action OnFinishedSuccess = {};
    platform::Action OnCanceled = {};
    AdErrorAction OnError = {};
};

/// The mediation service's start has been requested.
struct AdsInitedSignal {
    std::string AdName;
};

/// Adverts, whichever service delivers them. The game itself asks `IAdManager`.
class IAds {
public:
    virtual ~IAds() = default;

    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual bool IsInterstitialAvailable() const = 0;
    virtual bool IsBannerLoaded() const = 0;

    /// A refusal is the error "-1".
    virtual void TryShowRewardedVideo(RewardedCallbacks callbacks, const std::string& placement) = 0;
    /// Returns whether one starts.
    virtual bool ShowInterstitial(platform::Action onClosed, AdErrorAction onError, const std::string& placement) = 0;
    /// Returns whether a loaded banner is shown.
    virtual bool DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    /// Starts the cool-down anew.
    virtual void ClearInterstitialTimer() = 0;
    virtual void StopInterstitialCooldown() = 0;
    virtual void OnShareAdsDataValueSet(AnalyticsStatus status) = 0;

    /// Debugging switches.
    bool IsSkipRewardedVideo = false;
    bool IsSkipInterstitial = false;

    platform::Event<bool> EventRewardedVideoAvailabilityChanged;
    platform::Event<> EventRewardedVideoAdShowFailed;
    platform::Event<> EventRewardedVideoAdRequested;
    platform::Event<> EventRewardedVideoAdStarted;
    platform::Event<> EventRewardedVideoAdRewarded;
    platform::Event<> EventRewardedVideoAdClicked;
    platform::Event<> EventRewardedVideoAdCanceled;
    platform::Event<> EventRewardedVideoAdClosed;
    platform::Event<> EventInterstitialAdRequested;
    platform::Event<> EventInterstitialAdClicked;
    platform::Event<> EventInterstitialAdClosed;
    platform::Event<> EventInterstitialAdShowFailed;
    platform::Event<> EventBannerAdClicked;
    platform::Event<> EventBannerLoaded;
};

}
