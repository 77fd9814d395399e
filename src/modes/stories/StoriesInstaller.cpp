/*
 * Registers the story mode's services with the container and its four panels with UIPanels.
 * Nothing here builds the story services themselves; the container makes them when they are asked
 * for or started.
 */
#include "modes/stories/StoriesInstaller.h"

#include "contracts/IAdManager.h"
#include "contracts/IAnalyticsManager.h"
#include "contracts/IGameState.h"
#include "contracts/IMainMediator.h"
#include "data/config/CommonGameConfig.h"
#include "data/levels/ILevelMapWrapper.h"
#include "data/saves/ICommonSaveData.h"
#include "data/saves/IDetectiveSaveData.h"
#include "data/saves/IProgressSaveData.h"
#include "economy/shop/ShopParams.h"
#include "framework/panels/UIPanels.h"
#include "framework/sound/AudioManager.h"
#include "modes/stories/DetectiveStoriesLoader.h"
#include "modes/stories/DetectiveStoriesParams.h"
#include "modes/stories/DetectiveStoriesScreen.h"
#include "modes/stories/DetectiveStoriesWinScreen.h"
#include "modes/stories/EventFinishedPopup.h"
#include "modes/stories/EventInfoPopup.h"
#include "platform/BackKey.h"
#include "platform/Clock.h"
#include "platform/Container.h"
#include "platform/Localization.h"

namespace modes {

void InstallStories(platform::Container& container)
{
    // One binding serves the class and both contracts, so code that asks for any of them works on
    // the same state.
    container.Bind<DetectiveStoriesParams>()
        .As<contracts::IDetectiveStoriesParams, contracts::IDetectiveStoriesProgress>();
    container.Bind<DetectiveStoriesLoader>().As<framework::IWaiter>();

    using framework::Layer;
    // Resolve throws when the type is unbound, so UIPanels must be bound before this function
    // runs.
    auto& panels = container.Resolve<framework::UIPanels>();
    panels.Add<DetectiveStoriesScreen>("Modes", Layer::Screen);
    panels.Add<DetectiveStoriesWinScreen>("Modes", Layer::Result);
    // Both popups also take the back key with Layer::Prompt when shown. Change the two together,
    // or the key may reach a panel that is not on top.
    panels.Add<EventInfoPopup>("Modes", Layer::Prompt);
    panels.Add<EventFinishedPopup>("Modes", Layer::Prompt);
}

}
