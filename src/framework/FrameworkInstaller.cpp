#include "framework/FrameworkInstaller.h"

#include "framework/commands/WaitersController.h"
#include "framework/panels/UIManager.h"
#include "framework/popups/ConfirmPopupPanel.h"
#include "framework/sound/AudioManager.h"
#include "framework/stage/ScreenNavigationService.h"
#include "framework/stage/WindowEvents.h"

namespace framework {

void InstallFramework(platform::Container& container)
{
    container.Bind<WindowEvents>().Eager();
    container.Bind<AudioManager>().Eager();
    container.Bind<ScreenNavigationService>();
    container.Bind<UIPanels>();
    container.Bind<UIManager>();
    container.Bind<WaitersController>().As<IWaitersController>().Eager();

    auto& panels = container.Resolve<UIPanels>();
    panels.Add<ConfirmPopupPanel>("Framework", Layer::Prompt);
}

}
