/*
 * Registers the daily mode with the application: its parameters and calendar in the shared
 * container, its menu as a scene, and its two panels on their layers. Scenes and UIPanels are
 * resolved during the call, so both must be resolvable by then.
 */
#include "modes/daily/DailyInstaller.h"

#include "contracts/IAdManager.h"
#include "contracts/IAnalyticsManager.h"
#include "contracts/IDetectiveStoriesParams.h"
#include "contracts/IMainMediator.h"
#include "data/levels/ILevelMapWrapper.h"
#include "data/saves/IHintSaveData.h"
#include "data/saves/ILevelsSaveData.h"
#include "data/saves/IProgressSaveData.h"
#include "framework/panels/UIPanels.h"
#include "framework/sound/AudioManager.h"
#include "framework/stage/ScreenNavigationService.h"
#include "modes/daily/CalendarUtils.h"
#include "modes/daily/DailyChallengesInfoDialog.h"
#include "modes/daily/DailyChallengesMenu.h"
#include "modes/daily/DailyChallengesParams.h"
#include "modes/daily/DailyChallengesWinScreen.h"
#include "platform/BackKey.h"
#include "platform/Clock.h"
#include "platform/Localization.h"
#include "platform/Scenes.h"

namespace modes {

void InstallDaily(platform::Container& container)
{
    container.Bind<DailyChallengesParams>();
    container.Bind<CalendarUtils>().As<ICalendarUtils>();
    // The menu is bound in the container handed to the callback, not in the shared one, so the
    // binding belongs to the scene.
    container.Resolve<platform::Scenes>().Register(
        framework::ScreenNavigationService::DailyChallengesSceneName,
        [](platform::Container& scene) { scene.Bind<DailyChallengesMenu>(); });

    auto& panels = container.Resolve<framework::UIPanels>();
    panels.Add<DailyChallengesInfoDialog>("Modes", framework::Layer::Prompt);
    // The win screen sits on the Result layer, apart from the info dialog's Prompt layer.
    panels.Add<DailyChallengesWinScreen>("Modes", framework::Layer::Result);
}

}
