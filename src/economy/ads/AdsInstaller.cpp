/*
 * Registers the advert services in the container. InstallAdvertService chooses which
 * implementation stands behind IAds, and InstallAds adds the rules that work through that
 * interface whichever one was chosen. ServiceSettings is resolved while installing, so it has to
 * be bound before InstallAds runs.
 */
#include "economy/ads/AdsInstaller.h"

#include "economy/ads/AdManager.h"
#include "economy/ads/AdsStateChecker.h"
#include "economy/ads/AppOpenManager.h"
#include "economy/ads/ApplovinAdConfig.h"
#include "economy/ads/ApplovinWaiter.h"
#include "economy/ads/HouseAdvertPresenter.h"
#include "economy/ads/ImpressionReporter.h"
#include "economy/ads/InterstitialsParams.h"
#include "economy/ads/LevelsPlayed.h"
#include "economy/ads/NetworkConnectivityChecker.h"
#include "economy/ads/OkrelAdsSimulator.h"
#include "platform/ServiceSettings.h"

namespace economy {

using namespace contracts;
using namespace platform;

namespace {

void InstallAdvertService(Container& container)
{
    container.Bind<LocalMediationClient>().As<IMediationClient>();
    // The presenter does its work through subscriptions made in its constructor, so it must exist
    // before the first advert is shown.
    container.Bind<HouseAdvertPresenter>().Eager();
    container.Bind<ApplovinAdConfig>().As<AbstractAdConfig, data::RemoteConfig>();
    // The checker takes IAds through Lazy, because ApplovinAdManager takes the checker in its own
    // constructor. Two direct references would form a cycle.
    container.Bind<AdsStateChecker>();

    // The reporter, the real manager and the waiter that starts the mediation service are bound in
    // the second branch alone.
    if (container.Resolve<ServiceSettings>().Bool("adverts/simulator/enabled")) {
        container.Bind<OkrelAdsSimulationConfig>();
        container.Bind<OkrelAdsSimulator>().As<IAds>();
    } else {
        container.Bind<ImpressionReporter>();
        container.Bind<ApplovinAdManager>().As<IAds>();
        container.Bind<ApplovinWaiter>().As<framework::IWaiter>();
    }
}

}

void InstallAds(Container& container)
{
    InstallAdvertService(container);
    container.Bind<CustomApplovinIntegration>();
    container.Bind<AppOpenManager>();
    container.Bind<InterstitialsParams>().As<IInterstitialsParams>();
    container.Bind<LevelsPlayed>();
    container.Bind<NetworkConnectivityChecker>();
    container.Bind<AdServices>();
    container.Bind<InterstitialPacer>();
    container.Bind<RewardedVideos>();
    container.Bind<BannerKeeper>();
    container.Bind<AdManager>().As<IAdManager>();
}

}
