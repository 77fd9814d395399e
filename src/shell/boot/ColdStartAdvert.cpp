/*
 * Shows one app-open advert during a cold start and holds the caller until it is over. An advert
 * that is ready is shown at once, otherwise one is loaded first. Closing, a failed load and a
 * failed display all raise the same local event, which ends the wait.
 */
#include "shell/boot/ColdStartAdvert.h"

#include "data/saves/ICommonSaveData.h"
#include "data/saves/IProgressSaveData.h"
#include "economy/ads/AppOpenManager.h"
#include "platform/Scope.h"

namespace shell {

using namespace platform;
using economy::AppOpenManager;

Routine ColdStartAdvert::TryShow()
{
    // Progress equal to AdsAfterLevel is already enough.
    if (!AppOpenManager::ColdStart || _progress.TotalMapProgress() < AppOpenManager::AdsAfterLevel)
        co_return;

    Event<> ended;
    Scope showing;
    // Kept apart from `showing`, so that the load listeners can be dropped while the advert's
    // closing is still awaited.
    Scope loading;
    const auto& notices = _client.Notices(AdFormat::AppOpen);
    showing.Listen(notices.DisplayFailed, [&ended] { ended.Raise(); });
    showing.Listen(notices.Hidden, [this, &ended] {
        _common.StoreShowedAppOpenAd();
        _analytics.appopen_coldstart_shown(_load.Count, _load.Failed, _load.Latency, _load.NetworkName);
        ended.Raise();
    });

    if (_client.IsReady(AdFormat::AppOpen, AppOpenManager::GetKey())) {
        Show();
    } else {
        loading.Listen(notices.LoadFailed, [&ended] { ended.Raise(); });
        // Only the first load is this start's: a later one must neither show a second advert nor end this one.
        loading.Listen(notices.Loaded, [this, &loading](const AdInfo& advert) {
            _load = AppOpenLoad::From(advert);
            Show();
            loading.Clear();
        });
        _client.Load(AdFormat::AppOpen, AppOpenManager::GetKey());
    }
    co_await Next(ended);
}

void ColdStartAdvert::Show()
{
    _analytics.appopen_coldstart_show(_load.Count, _load.Failed, _load.Latency, _load.NetworkName);
    _client.Show(AdFormat::AppOpen, AppOpenManager::GetKey());
}

}
