/*
 * Registers the configuration, level and save services in the container. Classes whose headers are
 * included here are bound directly, while those known only by interface are bound through the
 * functions of `data/Bindings.h`.
 */
#include "data/DataInstaller.h"

#include "data/Bindings.h"
#include "data/config/CommonGameConfig.h"
#include "data/config/Preferences.h"
#include "data/levels/LevelLibrary.h"
#include "data/levels/TutorialMap.h"

namespace data {

void InstallData(platform::Container& container)
{
    // Also bound under its base, so code that handles RemoteConfig can reach it.
    container.Bind<CommonGameConfig>().As<RemoteConfig>();
    container.Bind<Preferences>();

    container.Bind<LevelLibrary>();
    container.Bind<TutorialMap>();
    BindLevelMapWrapper(container);
    BindLevelsSimplifier(container);

    BindSaveService(container);
    BindSaveDataMerger(container);
    BindCommonSaveData(container);
    BindHintSaveData(container);
    BindProgressSaveData(container);
    BindLevelsSaveData(container);
    BindDetectiveSaveData(container);
    BindCasesSaveData(container);
}

}
