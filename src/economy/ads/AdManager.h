/*
 * Forwards each advert request to the class for its format and keeps only the banner position and
 * the revenue listener for itself. Initialize() is what starts the three formats, so it belongs
 * before the first request. The format classes are held by reference and must outlive the manager.
 */
#pragma once

#include "contracts/IAdManager.h"
#include "economy/ads/BannerKeeper.h"
#include "economy/ads/InterstitialPacer.h"
#include "economy/ads/RewardedVideos.h"

namespace economy {

/// The game's one entry to adverts. Each format's rules are a class of their own.
class AdManager final : public contracts::IAdManager {
public:
    AdManager(InterstitialPacer& interstitials, RewardedVideos& videos, BannerKeeper& banner,
              CustomApplovinIntegration& relay, platform::Lazy<contracts::IAnalyticsManager> analytics)
        : _interstitials(interstitials), _videos(videos), _banner(banner), _relay(relay), _analytics(analytics)
    {}

    void Initialize(int adMinimumLevel, const std::string& bannerMinimumLevelSettings,
                    contracts::BannerPosition bannerPosition) override;

    void ShowInterstitial(contracts::AdPlacementName placementName, platform::Action callback) override
    {
        _interstitials.Show(placementName, std::move(callback));
    }

    bool IsInterstitialInProgress() const override { return _interstitials.IsInProgress(); }
    platform::DateTime LastInterShowTime() const override { return _interstitials.LastShowTime; }
    // Overwrites the pacer's own time, the same value that LastInterShowTime() reads.
    void SetLastInterShowTime(platform::DateTime time) override { _interstitials.LastShowTime = time; }
    // This class has no call to turn interstitials back on.
    void DisableInter() override { _interstitials.Disabled = true; }

    void ShowRewarded(const std::string& placementName, contracts::RewardedRequest request) override
    {
        _videos.Show(placementName, std::move(request));
    }

    // Videos asked for by booster type take their own overload of Show(), which gets no placement
    // name.
    void ShowRewarded(contracts::BoosterType boosterType, contracts::RewardedRequest request) override
    {
        _videos.Show(boosterType, std::move(request));
    }

    bool IsRewardedInProgress() const override { return _videos.IsInProgress(); }

    void DisplayBanner() override { _banner.Display(); }
    bool IsDisplayBanner() const override { return _banner.NeedsRoom(); }
    contracts::BannerPosition GetBannerPosition() const override { return _bannerPosition; }

private:
    void OnAdRevenuePaid(const platform::AdInfo* info);

    InterstitialPacer& _interstitials;
    RewardedVideos& _videos;
    BannerKeeper& _banner;
    CustomApplovinIntegration& _relay;
    platform::Lazy<contracts::IAnalyticsManager> _analytics;
    // Holds Bottom until Initialize() supplies the position to use.
    contracts::BannerPosition _bannerPosition = contracts::BannerPosition::Bottom;
    platform::Scope _scope;
};

}
