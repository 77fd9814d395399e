#include "modes/stories/StoriesInstaller.h"

#include "data/config/CommonGameConfig.h"
#include "data/saves/ICommonSaveData.h"
#include "data/saves/IDetectiveSaveData.h"
#include "modes/stories/DetectiveStoriesLoader.h"
#include "modes/stories/DetectiveStoriesParams.h"
#include "platform/Clock.h"
#include "platform/Container.h"
#include "platform/Localization.h"

namespace modes {

void InstallStories(platform::Container& container)
{
    container.Bind<DetectiveStoriesParams>()
        .As<contracts::IDetectiveStoriesParams, contracts::IDetectiveStoriesProgress>();
    container.Bind<DetectiveStoriesLoader>().As<framework::IWaiter>();
}

}
