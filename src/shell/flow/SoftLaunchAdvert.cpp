/*
 * Runs one app-open advert attempt at a time, from the checks in TryShow to the moment the advert
 * is hidden. An advert that is ready is shown at once; otherwise a load is requested and OnLoaded
 * shows it. The _inProgress flag is raised before anything is requested and is lowered by a failed
 * load, a failed display or the hidden notice.
 */
#include "shell/flow/SoftLaunchAdvert.h"

#include "data/saves/ICommonSaveData.h"
#include "data/saves/IProgressSaveData.h"
#include "economy/ads/AppOpenManager.h"

namespace shell {

using namespace platform;
using economy::AppOpenManager;

SoftLaunchAdvert::SoftLaunchAdvert(IMediationClient& client, const contracts::IAdManager& ads,
                                   contracts::IAnalyticsManager& analytics, const contracts::IMainMediator& mediator,
                                   data::ICommonSaveData& common, const data::IProgressSaveData& progress)
    : _client(client), _ads(ads), _analytics(analytics), _mediator(mediator), _common(common), _progress(progress)
{}

void SoftLaunchAdvert::TryShow()
{
    // An attempt is dropped without a trace while another advert is in progress or while total
    // progress is too low. The limit itself passes: a total equal to AdsAfterLevel goes on.
    if (!AppOpenManager::SoftLaunch || _inProgress || _ads.IsInterstitialInProgress() || _ads.IsRewardedInProgress() ||
        _progress.TotalMapProgress() < AppOpenManager::AdsAfterLevel)
        return;

    const auto& notices = _client.Notices(AdFormat::AppOpen);
    _inProgress = true;
    // Listeners of the previous attempt go first; otherwise one notice would be handled twice.
    _attempt.Clear();
    _loading.Clear();
    _attempt.Listen(notices.LoadFailed, [this] { _inProgress = false; });
    _attempt.Listen(notices.DisplayFailed, [this] { _inProgress = false; });
    _attempt.Listen(notices.Hidden, [this] { OnHidden(); });

    if (_client.IsReady(AdFormat::AppOpen, AppOpenManager::GetKey())) {
        Show();
    } else {
        // Listening starts before the load is requested, so that even an immediate answer is
        // heard.
        _loading.Listen(notices.Loaded, [this](const AdInfo& advert) { OnLoaded(advert); });
        _client.Load(AdFormat::AppOpen, AppOpenManager::GetKey());
    }
}

void SoftLaunchAdvert::OnLoaded(const AdInfo& advert)
{
    _load = AppOpenLoad::From(advert);
    _placement = CurrentPlacement();
    Show();
    // A later load is not this attempt's, and shows nothing by itself.
    _loading.Clear();
}

void SoftLaunchAdvert::Show()
{
    _analytics.appopen_softlunch_show(_load.Count, _placement, _load.Failed, _load.Latency, _load.NetworkName);
    _client.Show(AdFormat::AppOpen, AppOpenManager::GetKey());
}

void SoftLaunchAdvert::OnHidden()
{
    // Only a finished viewing is stored and reported as shown; the failure listeners just lower
    // the flag.
    _inProgress = false;
    _common.StoreShowedAppOpenAd();
    _analytics.appopen_softlunch_shown(_load.Count, _placement, _load.Failed, _load.Latency, _load.NetworkName);
}

// Order matters, since the gameplay screen may still be up beneath a result: win is tested first,
// then lose, and only then game or main.
std::string SoftLaunchAdvert::CurrentPlacement() const
{
    if (_mediator.IsActiveWinScreen() || _mediator.IsActiveWinScreenCases() ||
        _mediator.IsActiveWinScreenDetectiveStories() || _mediator.IsActiveWinScreenLevelUpReward())
        return "win";
    if (_mediator.IsActiveLoseScreen())
        return "restart";
    return _mediator.IsInGameplay() ? "game" : "main";
}

}
