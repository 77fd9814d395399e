#pragma once

#include "contracts/ICasesParams.h"
#include "contracts/IDetectiveStoriesParams.h"
#include "data/DataInstaller.h"
#include "data/config/CommonGameConfig.h"
#include "data/config/Preferences.h"
#include "data/levels/ILevelMapWrapper.h"
#include "data/levels/LevelLibrary.h"
#include "data/saves/ICasesSaveData.h"
#include "data/saves/ICommonSaveData.h"
#include "data/saves/IDetectiveSaveData.h"
#include "data/saves/IHintSaveData.h"
#include "data/saves/ILevelsSaveData.h"
#include "data/saves/IProgressSaveData.h"
#include "data/saves/ISaveService.h"
#include "platform/Clock.h"
#include "platform/Localization.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "support/AnalyticsRecorder.h"
#include "support/LogRecorder.h"
#include "support/TestDevice.h"

namespace data {

/// Everything that the data layer asks of the world outside it.
struct Surroundings final : platform::Clock,
                            platform::IRemoteValues,
                            contracts::ICasesParams,
                            contracts::IDetectiveStoriesParams {
    double Elapsed() const override { return 0; }
    DateTime UtcNow() const override { return Date; }

    std::optional<std::string> Find(const std::string& key) const override
    {
        // A key that is absent gives no value, which differs from one that is present but empty.
        return Remote.contains(key) ? std::optional(Remote.at(key)) : std::nullopt;
    }

    int CurrentSeasonId() const override { return 1; }
    int CurrentChapterId() const override { return 1; }
    int CurrentChapterLevel() const override { return 0; }
    int CurrentChapterSide() const override { return 0; }
    std::string GetCurrentSeasonEventId() const override { return {}; }
    std::string CurrentLevelId() const override { return CaseLevel; }
    void UpdateChaptersStates() override {}
    std::vector<contracts::CasesChapterOutline> GetSeasonOutline(int) const override
    {
        // The same outline for any season: chapter 1 holds "a" and "b" and waits for nothing, and
        // chapter 2 holds "c" and waits for both.
        return {{1, true, {"a", "b"}, {}}, {2, true, {"c"}, {"a", "b"}}};
    }

    void ClearCurrentEvent() override {}
    void ResetUpdatedCurrentEvent() override {}
    std::string GetEventIdText(int) const override { return {}; }
    int GetPictureIndexBySelectedLevelIndex() const override { return 0; }
    int GetCompletedLevels() const override { return 0; }

    // A fixed time keeps results repeatable; tests move it by assigning to it.
    DateTime Date{2024, 3, 1, 10, 0, 0, platform::DateTimeKind::Utc};
    std::map<std::string, std::string> Remote;
    std::string CaseLevel;
};

/// The data layer alone, on a library of the levels "a" to "f".
class DataLayer {
public:
    static constexpr auto SmallMap =
        R"({"tutorial": ["f", "all"], "easy": ["a", "all", "b", "all", "c", "all"], "normal": ["d", "all"], "hard": ["e", "all"]})";

    /// Starts afresh on the same data folder.
    void Start(const char* map = SmallMap)
    {
        // The old container and store must be gone before the same prefs.db is opened again.
        Stop();
        _store.emplace(Device.DataFolder() / "prefs.db");
        auto& container = _container.emplace();
        container.BindInstance(*_store);
        container.BindInstance(Device).As<platform::Device>();
        container.BindInstance(Analytics).As<contracts::IAnalyticsManager>();
        container.BindInstance(World)
            .As<platform::Clock, platform::IRemoteValues, contracts::ICasesParams,
                contracts::IDetectiveStoriesParams>();
        // A fixed seed, so random choices repeat from run to run.
        container.Bind<platform::Random>(1u);
        container.Bind<platform::Localization>("en");
        InstallData(container);

        // Levels, map and booster amounts are put in place before Init, which comes last and
        // brings in the save.
        Get<LevelLibrary>().Parse(R"([{"id":"a"}, {"id":"b"}, {"id":"c"}, {"id":"d"}, {"id":"e"}, {"id":"f"}])");
        Map().ParseData(map, R"(["English"])");
        Get<Preferences>().ApplyBoosterConfig(Get<CommonGameConfig>().BoosterSettings());
        Get<ISaveService>().Init();
    }

    void Stop()
    {
        // The container goes first because it was given the store by reference.
        _container.reset();
        _store.reset();
    }

    void StartFrom(const std::string& storedText)
    {
        // The first Start() only provides an open store. The text is flushed to disk before the
        // second one closes that store and loads the save from it.
        Start();
        Store().SetString("save_data", storedText);
        Store().Flush();
        Start();
    }

    template <class T>
    T& Get()
    {
        // The reference belongs to the current container, so it must not be used after another
        // Start() or Stop().
        return _container->Resolve<T>();
    }

    platform::PreferenceStore& Store() { return *_store; }
    SaveDataModel& Document() { return Get<ISaveService>().CurrentSaveData(); }
    ILevelMapWrapper& Map() { return Get<ILevelMapWrapper>(); }
    ICommonSaveData& Common() { return Get<ICommonSaveData>(); }
    IProgressSaveData& Progress() { return Get<IProgressSaveData>(); }
    ILevelsSaveData& Levels() { return Get<ILevelsSaveData>(); }
    ICasesSaveData& CaseRecords() { return Get<ICasesSaveData>(); }

    // Declared before the store and container, so these are destroyed after them and outlive what
    // is bound to them.
    Surroundings World;
    support::TestDevice Device;
    support::AnalyticsRecorder Analytics;

private:
    std::optional<platform::PreferenceStore> _store;
    std::optional<platform::Container> _container;
};

}
