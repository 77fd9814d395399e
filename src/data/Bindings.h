#pragma once

namespace platform {
class Container;
}

/// The services that others know only by interface. Each lives in the source file of its name.
namespace data {

void BindLevelMapWrapper(platform::Container& container);
void BindLevelsSimplifier(platform::Container& container);
void BindSaveService(platform::Container& container);
void BindSaveDataMerger(platform::Container& container);
void BindCommonSaveData(platform::Container& container);
void BindHintSaveData(platform::Container& container);
void BindProgressSaveData(platform::Container& container);
void BindLevelsSaveData(platform::Container& container);
void BindDetectiveSaveData(platform::Container& container);
void BindCasesSaveData(platform::Container& container);

}
