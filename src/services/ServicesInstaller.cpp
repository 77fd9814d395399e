/*
 * Registers the service classes with the dependency container, in groups for clients, analytics,
 * remote configuration and consent. Most are bound under an interface or as themselves, while the
 * starting consent is made by a factory. The groups depend on each other: the analytics hub takes
 * a StartingConsent that is bound only later, so it cannot be resolved until InstallServices has
 * done its work.
 */
#include "services/ServicesInstaller.h"

#include "data/config/FirebaseEventsHandler.h"
#include "platform/clients/AnalyticsJournal.h"
#include "platform/clients/ITrackingAuthorizationClient.h"
#include "platform/clients/LinkOpener.h"
#include "platform/clients/LocalAnalyticsClients.h"
#include "platform/clients/LocalFirebaseClient.h"
#include "services/analytics/CustomMarketingEventsSystem.h"
#include "services/analytics/OkrelAdsAnalytics.h"
#include "services/analytics/acquisition/UAEventsController.h"
#include "services/analytics/acquisition/ValueRequest.h"
#include "services/analytics/catalogue/AnalyticsManager.h"
#include "services/analytics/providers/AppsFlyerManager.h"
#include "services/analytics/providers/FacebookManager.h"
#include "services/analytics/providers/Providers.h"
#include "services/backend/BackendRemoteConfigResolver.h"
#include "services/consent/ConsentSettings.h"
#include "services/consent/GdprController.h"
#include "services/consent/GdprRoot.h"
#include "services/consent/IdfaController.h"
#include "services/geo/IpApiWaiter.h"
#include "services/remoteconfig/CustomFirebaseIntegration.h"
#include "services/remoteconfig/FirebaseManager.h"
#include "services/remoteconfig/FirebaseWaiter.h"

namespace services {

using namespace platform;
using framework::IWaiter;

namespace {

// All bindings but the first go through an interface, so replacing an implementation means
// changing its line here and not the code that asks for the interface.
void InstallClients(Container& container)
{
    container.Bind<AnalyticsJournal>();
    container.Bind<LocalFirebaseClient>().As<IFirebaseClient, IRemoteValues>();
    container.Bind<LocalFirebaseAnalyticsClient>().As<IFirebaseAnalyticsClient>();
    container.Bind<LocalAppsFlyerClient>().As<IAppsFlyerClient>();
    container.Bind<LocalFacebookClient>().As<IFacebookClient>();
    container.Bind<LocalAmplitudeClient>().As<IAmplitudeClient>();
    container.Bind<LocalInstallReferrerClient>().As<IInstallReferrerClient>();
    container.Bind<LocalTrackingAuthorizationClient>().As<ITrackingAuthorizationClient>();
    container.Bind<SystemLinkOpener>().As<ILinkOpener>();
}

void InstallAnalytics(Container& container)
{
    container.DeclareSignal<contracts::AdsInitedSignal>();
    container.Bind<OkrelAdsAnalytics>().As<IAnalytics>();
    // AppsFlyerManager and the AppsflyerAnalyticsManager below are separate classes, and only the
    // second is Eager.
    container.Bind<AppsFlyerManager>().As<IAdRevenueLogger>();
    container.Bind<FacebookManager>();
    // The hub knows its providers only through RegisterAnalyticsManager, so a provider that was
    // never created would receive no events. These four are therefore marked Eager instead of
    // waiting for someone to ask for them.
    container.Bind<AppsflyerAnalyticsManager>().Eager();
    container.Bind<FacebookAnalyticsManager>().Eager();
    container.Bind<AmplitudeAnalyticsManager>().Eager();
    container.Bind<FirebaseAnalyticsManager>().Eager();

    container.Bind<GameFacts>();
    // Tutorial steps report their completion through this interface.
    container.Bind<AnalyticsManager>().As<contracts::IAnalyticsManager>();
    // This class is also IInitializable, and it counts advert revenue only once Initialize has
    // subscribed to it.
    container.Bind<CustomMarketingEventsSystem>().As<contracts::ICustomMarketingEventsSystem>();

    container.Bind<UAEventsConfig>();
    container.Bind<ValueRequest>();
    container.Bind<UAEventsController>();
    // Five classes are bound under IWaiter across these functions, so the interface does not stand
    // for a single implementation.
    container.Bind<UAEventsWaiter>().As<IWaiter>();
}

void InstallRemoteConfig(Container& container)
{
    container.Bind<FirebaseConfig>();
    container.Bind<FirebaseManager>().As<contracts::IFirebaseManager>();
    container.Bind<data::FirebaseEventsHandler>().Eager();
    container.Bind<CustomFirebaseIntegration>().As<ICustomFirebaseIntegration>();
    container.Bind<FirebaseWaiter>().As<IWaiter>();
}

void InstallConsent(Container& container)
{
    container.Bind<GdprModel>();
    // The consent is read through a static function that needs only the model, so no
    // GdprController has to exist yet. The hub starts from this value and learns of later changes
    // through OnShareAnalyticsDataValueSet.
    container.BindFactory<StartingConsent>([](Container& services) {
        return std::make_shared<StartingConsent>(GdprController::StoredConsent(services.Resolve<GdprModel>()));
    });
    container.Bind<GdprLinksSettings>();
    container.Bind<OfflineCountryLimitations>();
    container.Bind<GdprController>();
    container.Bind<GdprRoot>();
    container.Bind<GdprWaiter>().As<IWaiter>();
    container.Bind<IdfaController>();
    container.Bind<IdfaWaiter>().As<IWaiter>();
}

}

void InstallServices(Container& container)
{
    InstallClients(container);
    InstallAnalytics(container);
    InstallRemoteConfig(container);
    InstallConsent(container);
    container.Bind<GeoData>();
    container.Bind<IpApiWaiter>().As<IWaiter>();
    container.Bind<BackendRemoteConfigResolver>().As<IBackendRemoteConfigResolver>();
}

}
