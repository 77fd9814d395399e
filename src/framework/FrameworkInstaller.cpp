/*
 * Binds the framework's services in the container and then registers its built-in popups with the
 * panel registry. The bindings must come first, because the registry is itself resolved from the
 * container.
 */
#include "framework/FrameworkInstaller.h"

#include "framework/commands/WaitersController.h"
#include "framework/panels/UIManager.h"
#include "framework/popups/ConfirmPopupPanel.h"
#include "framework/popups/DialoguePopupPanel.h"
#include "framework/popups/NotificationPopupPanel.h"
#include "framework/popups/TransactPanel.h"
#include "framework/prefs/Storage.h"
#include "framework/sound/AudioManager.h"
#include "framework/stage/ScreenNavigationService.h"
#include "framework/stage/WindowEvents.h"

namespace framework {

void InstallFramework(platform::Container& container)
{
    container.Bind<WindowEvents>().Eager();
    container.Bind<AudioManager>().Eager();
    container.Bind<ScreenNavigationService>();
    container.Bind<Storage>();
    container.Bind<CoreUIConfig>();
    container.Bind<UIPanels>();
    container.Bind<UIManager>();
    container.Bind<WaitersController>().As<IWaitersController>().Eager();

    // Taken by reference, so that the panels are added to the registry the container holds. The
    // three popups share the prompt layer, while the transaction panel goes on the loader layer.
    auto& panels = container.Resolve<UIPanels>();
    panels.Add<ConfirmPopupPanel>("Framework", Layer::Prompt);
    panels.Add<DialoguePopupPanel>("Framework", Layer::Prompt);
    panels.Add<NotificationPopupPanel>("Framework", Layer::Prompt);
    panels.Add<TransactPanel>("Framework", Layer::Loader);
}

}
