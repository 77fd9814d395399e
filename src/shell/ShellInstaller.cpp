/*
 * Binds the shell's services in the container and registers its panels. InstallShell runs the
 * three binding helpers, then fills the shared UIPanels, and a development build gets two more
 * bindings. Scenes, UIPanels and Device are resolved while installation is still going on, so they
 * have to be bound before InstallShell is called. Services marked Eager do not wait for another
 * service to ask for them.
 */
#include "shell/ShellInstaller.h"

#include "framework/stage/ScreenNavigationService.h"
#include "platform/clients/AdvertisingIdClient.h"
#include "shell/boot/AppIniter.h"
#include "shell/boot/ColdStartAdvert.h"
#include "shell/boot/CustomAppLoader.h"
#include "shell/boot/ExceptionService.h"
#include "shell/boot/GameStarter.h"
#include "shell/boot/LoaderScreen.h"
#include "shell/boot/LoadingPanel.h"
#include "shell/boot/ProcessState.h"
#include "shell/dev/DevPanels.h"
#include "shell/dev/DeveloperConsole.h"
#include "shell/flow/ApplicationStatusMonitor.h"
#include "shell/flow/CasesPopupRule.h"
#include "shell/flow/CommonPopupMediator.h"
#include "shell/flow/MainMediator.h"
#include "shell/flow/MuteSwitch.h"
#include "shell/menus/CasualLevels.h"
#include "shell/menus/MainMenuScreen.h"
#include "shell/menus/SelectorLock.h"
#include "shell/notifications/NotificationIniter.h"
#include "shell/prompts/AdvertNotice.h"
#include "shell/prompts/Dialog.h"
#include "shell/prompts/LoaderBlocker.h"
#include "shell/prompts/RateUsDialog.h"
#include "shell/prompts/RateUsSystemHandler.h"
#include "shell/prompts/StorePageReview.h"
#include "shell/prompts/ToSDialog.h"
#include "shell/prompts/UpdatePopup.h"
#include "shell/settings/SettingsScreen.h"

namespace shell {

using namespace framework;
using namespace platform;

namespace {

void InstallBoot(Container& container)
{
    // It works by subscribing to the log in its constructor, so it has to exist early: an
    // exception logged before that is not sent to analytics.
    container.Bind<ExceptionService>().Eager();
    container.Bind<SplashScreen>();
    container.Bind<AppSubLoadersController>();
    container.Bind<CustomAppLoader>();
    container.Bind<ColdStartAdvert>();
    // Several start-up steps share the IWaiter interface. AppIniter states its place among them
    // through Order(), which returns 10.
    container.Bind<SplashScreenWaiter>().As<IWaiter>();
    container.Bind<AppIniter>().As<IWaiter>();
    container.Bind<NotificationIniter>().As<IWaiter>();
    container.Bind<NotificationService>();
    container.Bind<LocalNotificationClient>().As<INotificationClient>();

    auto& scenes = container.Resolve<Scenes>();
    // The splash scene binds nothing, but its name must be registered because
    // CustomAppLoader::Initialize loads it before anything else.
    scenes.Register(ScreenNavigationService::SplashScreenSceneName, [](Container&) {});
    // GameStarter goes into the scene's container and not the game's, so the first screen is
    // chosen when the menu scene is set up, after the start-up steps have filled the save data it
    // reads.
    scenes.Register(ScreenNavigationService::MainMenuSceneName, [](Container& scene) { scene.Bind<GameStarter>(); });
}

void InstallFlow(Container& container)
{
    container.Bind<MainMediator>().As<contracts::IMainMediator>();
    container.Bind<CommonPopupMediator>().As<ICommonPopupMediator>();
    container.Bind<CasesPopupRule>();
    // Not eager, because GameStarter's constructor asks for it with the main menu's scene.
    container.Bind<ApplicationStatusMonitor>();
    container.Bind<SoftLaunchAdvert>();
    container.Bind<MuteSwitch>().Eager();
    container.Bind<LevelJump>();
    container.Bind<CasualLevels>();
    container.Bind<SelectorLock>();
}

void InstallPrompts(Container& container)
{
    container.Bind<ExternalLinks>();
    container.Bind<LocalAdvertisingIdClient>().As<IAdvertisingIdClient>();
    container.Bind<StorePageReview>().As<IReviewClient>();
    container.Bind<RateUsService>();
    container.Bind<RateUsSystemHandler>().As<contracts::IRateUsSystemHandler>();
    container.Bind<ToSDialog>();
    // It learns of a LoadingPanel only from the ShowStarted signal. Created after a panel was
    // shown, it would hold no panel, and Wait would release its callbacks at once.
    container.Bind<UILoadingAwaiter>().Eager();
    container.DeclareSignal<LoaderBlocker::ShowLoaderRequest>();
    container.DeclareSignal<LoaderBlocker::HideLoaderRequest>();
    container.Bind<LoaderBlocker>().Eager();
}

void RegisterPanels(UIPanels& panels)
{
    panels.Add<MainMenuScreen>("Shell", Layer::Screen);
    panels.Add<SettingsScreen>("Shell", Layer::Settings);
    panels.Add<UpdatePopup>("Shell", Layer::Prompt);
    panels.Add<RateUsDialog>("Shell", Layer::Prompt);
    panels.Add<ConnectionLostDialog>("Shell", Layer::Prompt);
    panels.Add<NoAdsAvailableDialog>("Shell", Layer::Prompt);
    panels.Add<LoaderScreen>("Shell", Layer::Loader);
    panels.Add<LoadingPanel>("Shell", Layer::Loader);
    // The kit has a DialogView of its own.
    panels.Add("Dialog",
               {"Shell/PlainDialogView", Layer::Prompt, [](Container& from) { return from.Create<Dialog>(); }});
}

}

void InstallShell(Container& container)
{
    InstallBoot(container);
    InstallFlow(container);
    InstallPrompts(container);
    RegisterPanels(container.Resolve<UIPanels>());
    // Code that resolves either of these two has to check for a development build first, since
    // other builds have no binding for them.
    if (container.Resolve<Device>().IsDevelopmentBuild()) {
        container.Bind<DeveloperConsole>();
        container.Bind<DevPanels>();
    }
    Log::Info("Common installer inited");
}

}
