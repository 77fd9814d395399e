/*
 * Translates the mediation client's notices into the events and handlers of AbstractAdManager, and
 * its requests into client calls. InitializeSdk starts the service, and the Initialized notice
 * then applies consent and loads the first adverts. Failed rewarded and interstitial loads are
 * retried with growing delays, and loads that need a network wait in WhenConnected. The listeners
 * must be in place before the service starts, or its first notices would be missed.
 */
#include "economy/ads/ApplovinAdManager.h"

#include "economy/ads/ApplovinAdConfig.h"
#include "economy/ads/ImpressionReporter.h"
#include "framework/utils/NetworkExtension.h"
#include "platform/Device.h"
#include "services/analytics/IAnalytics.h"

namespace economy {

using namespace platform;

namespace {

// The pause between two checks while the device seems offline.
constexpr double ConnectivityPollSeconds = 10;

// Doubles the delay with each failure in a row, up to a limit: attempt 1 waits 2 seconds, attempt
// 2 waits 4, and attempt 6 and later wait 64. The cap also keeps the shift within the range of
// int.
double BackOffSeconds(int attempts)
{
    return 1 << std::min(6, attempts);
}

}

ApplovinAdManager::ApplovinAdManager(const ApplovinAdConfig& config, services::IAnalytics& analytics,
                                     AdsStateChecker& checker, IMediationClient& client, ImpressionReporter& reporter,
                                     const Device& device, Http& http, const services::StartingConsent& consent)
    : AbstractAdManager(config, analytics, checker, consent.Ads),
      _config(config),
      _client(client),
      _reporter(reporter),
      _device(device),
      _http(http)
{}

void ApplovinAdManager::InitializeSdk(bool inChina, const std::string& userId)
{
    // Returning here leaves the client unstarted by this call, so no Initialized notice follows
    // from it and no first loads are made.
    if (_config.IsChineseDisabled && inChina)
        return;
    // The key and the user id are set before the start, so the service has both when it
    // initialises.
    _client.SetSdkKey(_config.SdkKey());
    _client.SetUserId(userId);
    _client.InitializeSdk();
    if (_config.VerboseLogging)
        _client.SetVerboseLogging(true);
}

void ApplovinAdManager::OnInitialize()
{
    using enum AdFormat;
    _scope.Listen(_client.Initialized, [this] { OnSdkInitialized(); });
    ListenToRewarded(_client.Notices(Rewarded));
    ListenToInterstitial(_client.Notices(Interstitial));
    ListenToBanner(_client.Notices(Banner));
    // Clicks have two listeners per format: this one reports to analytics, while the ListenTo
    // methods raise the game's events.
    for (const auto format : {Rewarded, Interstitial, Banner})
        _scope.Listen(_client.Notices(format).Clicked, [this](const AdInfo& info) { _reporter.ReportClick(info); });
    // Revenue is also reported for MediumRectangle, a format this class neither loads nor shows.
    // The notice carries a pointer, and the reporter handles null.
    for (const auto format : {Rewarded, Interstitial, Banner, MediumRectangle}) {
        _scope.Listen(_client.Notices(format).RevenuePaid,
                      [this](const AdInfo* info) { _reporter.ReportRevenue(info); });
    }
}

void ApplovinAdManager::ListenToRewarded(const AdNotices& notices)
{
    _scope.Listen(notices.Loaded, [this] {
        // A successful load ends the run of failures, so the next failure starts again from the 2
        // second delay.
        _rewardedAdRetryAttempt = 0;
        EventRewardedVideoAvailabilityChanged.Raise(true);
    });
    // Waits for a connection first and backs off afterwards, so time spent offline does not raise
    // the attempt count. Interstitials do it the other way round: they back off, and
    // LoadInterstitial then waits for the connection.
    _scope.Listen(notices.LoadFailed, [this] { _scope.Run(WhenConnected([this] { BackOffRewarded(); })); });
    _scope.Listen(notices.Displayed, [this] { RewardedVideoAdOpenedEvent(); });
    _scope.Listen(notices.Clicked, [this] { EventRewardedVideoAdClicked.Raise(); });
    _scope.Listen(notices.RewardReceived, [this] { RewardedVideoAdRewardedEvent(); });
    // A shown video is used up, so the next one is requested as soon as the closing has been
    // handled. A failed display does the same below.
    _scope.Listen(notices.Hidden, [this] {
        RewardedVideoAdClosedEvent();
        LoadRewardedAd();
    });
    _scope.Listen(notices.DisplayFailed, [this](const AdError& error) {
        RewardedVideoAdShowFailedEvent(error.Code);
        LoadRewardedAd();
    });
}

void ApplovinAdManager::ListenToInterstitial(const AdNotices& notices)
{
    _scope.Listen(notices.Loaded, [this] {
        _interstitialRetryAttempt = 0;
        InterstitialAdReadyEvent();
    });
    // The error is not looked at: whatever the cause, the retry depends on the number of failures.
    _scope.Listen(notices.LoadFailed, [this] { BackOffInterstitial(); });
    _scope.Listen(notices.DisplayFailed, [this](const AdError& error) { InterstitialAdShowFailedEvent(error.Code); });
    _scope.Listen(notices.Clicked, [this] { EventInterstitialAdClicked.Raise(); });
    _scope.Listen(notices.Hidden, [this] { InterstitialAdClosedEvent(); });
}

void ApplovinAdManager::ListenToBanner(const AdNotices& notices)
{
    _scope.Listen(notices.Loaded, [this] { BannerAdLoadedEvent(); });
    _scope.Listen(notices.LoadFailed, [this](const AdError& error) { BannerAdLoadFailedEvent(error.Code); });
    _scope.Listen(notices.Clicked, [this] { EventBannerAdClicked.Raise(); });
}

void ApplovinAdManager::OnSdkInitialized()
{
    // Consent goes to the client before the first loads, so that they are made under the player's
    // choice.
    ApplyConsent();
    LoadRewardedAd();
    LoadInterstitial();
    if (_config.EnableBannerOnStart)
        LoadBanner();
}

void ApplovinAdManager::OnShareAdsDataValueSet(contracts::AnalyticsStatus status)
{
    // The base class stores the new status first, since ApplyConsent reads it back through
    // IsShareAdsData. If the client has not started yet, OnSdkInitialized applies it later.
    AbstractAdManager::OnShareAdsDataValueSet(status);
    if (_client.IsInitialized())
        ApplyConsent();
}

// The two flags are always opposite: sharing gives consent true and do-not-sell false, and
// refusing gives false and true.
void ApplovinAdManager::ApplyConsent()
{
    _client.SetHasUserConsent(IsShareAdsData());
    _client.SetDoNotSell(!IsShareAdsData());
}

bool ApplovinAdManager::IsRewardedVideoReady() const
{
    return _client.IsReady(AdFormat::Rewarded, _config.RewardedAdUnitId());
}

bool ApplovinAdManager::IsInterstitialReady() const
{
    return _client.IsReady(AdFormat::Interstitial, _config.InterstitialAdUnitId());
}

void ApplovinAdManager::ShowRewardedVideo()
{
    AbstractAdManager::ShowRewardedVideo();
    _client.Show(AdFormat::Rewarded, _config.RewardedAdUnitId());
}

void ApplovinAdManager::OnShowInterstitial()
{
    AbstractAdManager::OnShowInterstitial();
    _client.Show(AdFormat::Interstitial, _config.InterstitialAdUnitId());
}

void ApplovinAdManager::ShowBanner()
{
    _client.ShowBanner(_config.BannerAdUnitId());
}

void ApplovinAdManager::HideBanner()
{
    _client.HideBanner(_config.BannerAdUnitId());
}

void ApplovinAdManager::LoadRewardedAd()
{
    // Raised before the request, so that a Loaded notice, however soon it comes, has the last word
    // on availability.
    EventRewardedVideoAvailabilityChanged.Raise(false);
    _client.Load(AdFormat::Rewarded, _config.RewardedAdUnitId());
}

void ApplovinAdManager::LoadInterstitial()
{
    _scope.Run(WhenConnected([this] { _client.Load(AdFormat::Interstitial, _config.InterstitialAdUnitId()); }));
}

void ApplovinAdManager::LoadBanner()
{
    // Reset even when there is no unit id, so a banner is never taken as loaded after this call
    // until a new notice says so.
    _isBannerLoaded = false;
    if (_config.BannerAdUnitId().empty())
        return;
    // Offline, every screen change asks again; one wait serves them all.
    _bannerLoad.Clear();
    _bannerLoad.Run(WhenConnected([this] {
        constexpr std::uint32_t Transparent = 0;
        const bool top = _config.BannerPosition == contracts::BannerPosition::Top;
        // A position other than Top, whatever it is, puts the banner at the bottom.
        _client.CreateBanner(_config.BannerAdUnitId(), top ? BannerPlace::TopCenter : BannerPlace::BottomCenter);
        _client.SetBannerBackgroundColor(_config.BannerAdUnitId(), Transparent);
    }));
}

void ApplovinAdManager::BackOffRewarded()
{
    // Drops a retry that is still waiting, so at most one rewarded reload is pending.
    _reloadRewardedAd.Clear();
    _reloadRewardedAd.After(BackOffSeconds(++_rewardedAdRetryAttempt), [this] { LoadRewardedAd(); });
}

void ApplovinAdManager::BackOffInterstitial()
{
    // The base class decides from the number of failures so far, before this one is counted. When
    // it refuses, no timer is set and the count stays as it is.
    if (!MayReloadInterstitial(_interstitialRetryAttempt))
        return;
    _reloadInterstitial.Clear();
    _reloadInterstitial.After(BackOffSeconds(++_interstitialRetryAttempt), [this] { LoadInterstitial(); });
}

// Runs the action once the device is online. The action is taken by value because the coroutine
// outlives the call, and a reference could dangle across a wait.
Routine ApplovinAdManager::WhenConnected(Action action)
{
    while (!_device.IsOnline()) {
        // The device may report no network while it is in fact online, so a successful probe also
        // ends the wait. Otherwise both checks are repeated after the pause.
        auto probe = framework::CheckInternetConnectionAsync(_http, _config.ConnectivityProbeUrl);
        if (co_await probe)
            break;
        co_await Seconds(ConnectivityPollSeconds);
    }
    action();
}

}
