/*
 * Runs a rewarded video request from the connection check to the reward, cancellation or error.
 * Both Show overloads go through Request, which stores the placement and the request and hands the
 * advert service callbacks that read them back. Start has to run first, because the close and
 * several analytics events arrive through its listeners rather than through those callbacks. A new
 * request overwrites _placement and _request, so the later steps speak of the latest one.
 */
#include "economy/ads/RewardedVideos.h"

#include "contracts/IAnalyticsManager.h"
#include "contracts/IMainMediator.h"
#include "data/config/Preferences.h"
#include "data/saves/ICommonSaveData.h"
#include "data/saves/IHintSaveData.h"
#include "economy/ads/AdsStateChecker.h"
#include "economy/ads/Callbacks.h"
#include "platform/Device.h"

namespace economy {

using namespace contracts;
using namespace platform;

namespace {

const char* PlacementOf(BoosterType boosterType)
{
    switch (boosterType) {
    case BoosterType::ClearMistakes:
        return IAdManager::BoosterClearMistakesPlacement;
    case BoosterType::RevealCell:
        return IAdManager::BoosterRevealCellPlacement;
    case BoosterType::ReviveLevel:
        return IAdManager::ReviveLevelPlacement;
    case BoosterType::Skip:
        return IAdManager::SkipPlacement;
    }
    // Reached only by a value outside the enumerators above, since each of them returns.
    throw std::out_of_range("booster_type");
}

}

void RewardedVideos::Start()
{
    auto& ads = _services.Ads;
    _scope.Listen(ads.EventRewardedVideoAdStarted, [] { Log::Info("Ads:: Rewarded Video Ad Started Event"); });
    _scope.Listen(ads.EventRewardedVideoAdRewarded, [this] { _services.Common.IncrementAdsViewed(); });
    // The simulator ends a watched video without calling back the close.
    _scope.Listen(ads.EventRewardedVideoAdClosed, [this] { _inProgress = false; });
    _scope.Listen(ads.EventRewardedVideoAdCanceled, [this] { _services.Analytics->ad_rewarded_cancel(_placement); });
    _scope.Listen(_services.Relay.OnRewardedReceivedRewardEvent,
                  [this] { _services.Analytics->ad_rewarded_show(_placement); });
}

void RewardedVideos::Show(const std::string& placement, RewardedRequest request)
{
    // This reward grants no hints, even for a hint placement; OnBoosterReward does that for the
    // other overload.
    Request(placement, std::move(request), [this] { Call(_request.Rewarded); });
}

void RewardedVideos::Show(BoosterType boosterType, RewardedRequest request)
{
    Request(PlacementOf(boosterType), std::move(request), [this] { OnBoosterReward(); });
}

void RewardedVideos::Request(const std::string& placement, RewardedRequest request, Action onReward)
{
    // Checked before anything is stored or reported, so an offline request leaves the previous
    // placement and request as they were.
    if (!_device.IsOnline()) {
        _services.Mediator->ShowConnectionLostDialogPopup({std::move(request.ClosePopupLostConnection)});
        return;
    }

    _placement = placement;
    _request = std::move(request);
    _services.Analytics->ad_rewarded_needed(placement);
    _services.Analytics->ad_rewarded_request(placement);
    if (!_services.Ads.IsRewardedVideoAvailable()) {
        Log::Info("Ads:: No rewarded video is available");
        return;
    }

    // Set before the call, because an error may come back inside it, as when the simulator
    // refuses, and OnError then has to have the last word on the flag.
    _inProgress = true;
    _services.Ads.TryShowRewardedVideo({.OnClosed = [this] { OnCancel(); },
                                        .OnFinishedSuccess = std::move(onReward),
                                        .OnCanceled = [this] { OnCancel(); },
                                        .OnError = [this](const std::string& code) { OnError(code); }},
                                       placement);
}

void RewardedVideos::OnBoosterReward()
{
    _inProgress = false;
    // Skip and revive placements match neither branch, so their effect is left to the Rewarded
    // callback.
    if (_placement == IAdManager::BoosterRevealCellPlacement)
        _hints.GrantHints(BoosterType::RevealCell, _preferences.HintRevealCellForRewardedAd(), true);
    else if (_placement == IAdManager::BoosterClearMistakesPlacement)
        _hints.GrantHints(BoosterType::ClearMistakes, _preferences.HintClearMistakesForRewardedAd(), true);
    Call(_request.Rewarded);
}

void RewardedVideos::OnCancel()
{
    _inProgress = false;
    Call(_request.Cancelled);
}

void RewardedVideos::OnError(const std::string& errorCode)
{
    _inProgress = false;
    if (_request.CanShowUnavailablePopup)
        _services.Mediator->ShowNoAdsAvailablePopup({_request.CloseUnavailablePopup});
    // The popup above does not depend on this check: the error reaches analytics only while the
    // checker finds adverts available for the placement.
    if (_checker.IsAdsAvailable(_placement))
        _services.Analytics->ad_rewarded_fail(_placement, errorCode);
}

}
