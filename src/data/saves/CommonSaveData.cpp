/*
 * Keeps two kinds of state behind one interface: selections of the current run, held in plain
 * members, and counters, dates and flags, held in the loaded save document. Setters of the first
 * kind leave the document alone. Setters of the second kind either change a field and leave the
 * write to a later call, or save at once through `Store`, `StoreOneMore` or `Write`. The country
 * lives apart from both, in the preference store, and questions about completed levels are passed
 * on to `_map` and `_levels`.
 */
#include "data/Bindings.h"
#include "data/config/Preferences.h"
#include "data/levels/ILevelMapWrapper.h"
#include "data/saves/ICommonSaveData.h"
#include "data/saves/ILevelsSaveData.h"
#include "data/saves/SaveAccessor.h"
#include "platform/Clock.h"
#include "platform/Container.h"
#include "platform/Device.h"
#include "platform/PreferenceStore.h"

namespace data {

using namespace platform;

namespace {

constexpr auto CountryKey = "current_country";

class CommonSaveData final : public ICommonSaveData, SaveAccessor {
public:
    CommonSaveData(ISaveService& service, PreferenceStore& store, const Clock& clock, const Preferences& preferences,
                   const ILevelMapWrapper& map, Lazy<ILevelsSaveData> levels)
        : SaveAccessor(service), _store(store), _clock(clock), _preferences(preferences), _map(map), _levels(levels)
    {}

    bool Inited() const override { return _inited; }
    void SetInited(bool inited) override { _inited = inited; }
    Difficulty SelectedDifficulty() const override { return _difficulty; }
    void SetSelectedDifficulty(Difficulty difficulty) override { _difficulty = difficulty; }
    int SelectedLevelIndex() const override { return _levelIndex; }
    void SetSelectedLevelIndex(int index) override { _levelIndex = index; }
    std::string SelectedLevelId() const override { return _levelId; }
    void SetSelectedLevelId(std::string id) override { _levelId = std::move(id); }
    DateTime FirstSessionDate() const override { return _firstSessionDate; }
    void SetFirstSessionDate(DateTime date) override { _firstSessionDate = date; }
    contracts::StartSectionType StartSectionType() const override { return _startSection; }
    void SetStartSectionType(contracts::StartSectionType section) override { _startSection = section; }
    contracts::GameCustomMode GameCustomMode() const override { return _customMode; }
    void SetGameCustomMode(contracts::GameCustomMode mode) override { _customMode = mode; }
    bool IsGdprShowed() const override { return _gdprShowed; }
    void SetIsGdprShowed(bool showed) override { _gdprShowed = showed; }
    // Takes the stored tutorial progress as the index to play. The selected difficulty and level
    // id keep their values, so a caller that needs them changed sets them itself.
    void SetupTutorial() override { _levelIndex = Document().mapProgress.at(Difficulty::Tutorial); }

    std::string CurrentCountry() const override { return _store.GetString(CountryKey); }
    // Goes to the preference store under its own key, so neither reading nor setting the country
    // touches the document.
    void SetCurrentCountry(std::string country) override { _store.SetString(CountryKey, std::move(country)); }
    bool OpenedNormalDuringSelectorLock() const override { return Document().openedNormalDuringSelectorLock; }
    // A plain assignment, like the setters for hard and insane below: the loaded document has the
    // value at once, but it is lost unless something writes the document afterwards.
    void SetOpenedNormalDuringSelectorLock(bool opened) override { Document().openedNormalDuringSelectorLock = opened; }
    bool OpenedHardDuringSelectorLock() const override { return Document().openedHardDuringSelectorLock; }
    void SetOpenedHardDuringSelectorLock(bool opened) override { Document().openedHardDuringSelectorLock = opened; }
    bool OpenedInsaneDuringSelectorLock() const override { return Document().openedInsaneDuringSelectorLock; }
    void SetOpenedInsaneDuringSelectorLock(bool opened) override { Document().openedInsaneDuringSelectorLock = opened; }
    BlockPuzzleSaveData& GetBlockPuzzleSaveData() override { return Document().blockPuzzleSaveData; }
    ShopSaveData& GetShopSaveData() override { return Document().shopSaveData; }

    int SessionCount() const override { return Document().sessionCount; }
    bool IsShowedStartPopupDailyChallenges() const override { return Document().isShowedStartPopupDailyChallenges; }
    // This and the next few getters return copies, so changing the result has no effect on the
    // document.
    StringToIntTuple LevelRestarts() const override { return Document().levelRestarts; }
    StringToIntTuple LevelRevives() const override { return Document().levelRevives; }
    StringToIntTuple BoostersUsed() const override { return Document().boostersUsed; }
    DailyChallengesData GetDailyChallengesData() const override { return Document().dailyChallengesData; }
    DateTime LastDateShowedUpdatePopup() const override { return Document().lastDateShowedUpdatePopup; }
    // A reference into the document, unlike the copies above, so it also shows counts added later
    // and must not outlive the document.
    const OrderedMap<std::string, int>& ShowCountUpdatePopup() const override
    {
        return Document().showCountUpdatePopup;
    }
    DateTime LastShowedAppOpenAdDate() const override { return Document().lastShowedAppOpenAdDate; }
    const OrderedMap<Difficulty, int>& MapLevelNumbers() const override { return Document().mapLevelNumbers; }

    bool TutorialsFinished() const override
    {
        // The order of the two tests matters: without a document the answer is false and `_map` is
        // not asked.
        return HasDocument() && _map.IsCompletedDifficulty(Difficulty::Tutorial);
    }

    bool IsEnabledByCompletedLevels(int needCompletedLevels) const override
    {
        // Each difficulty has to reach the number by itself, as the counts are not added up. With
        // 6 levels done in one and 6 in another, asking for 10 gives false.
        return std::ranges::any_of(MainDifficulties, [&](Difficulty difficulty) {
            return IsEnabledByCompletedLevels(difficulty, needCompletedLevels);
        });
    }

    bool IsEnabledByCompletedLevels(Difficulty difficulty, int needCompletedLevels) const override
    {
        return _levels->IsEnoughCompletedLevels(difficulty, needCompletedLevels);
    }

    void IncrementAdsViewed() override { StoreOneMore(Document().adsViewed); }
    // Copies the preference as it is now. A later change of the preference reaches the document
    // only through another call.
    void SaveGameplayType() override { Store(Document().limitMistakes, _preferences.LimitMistakes()); }
    // Replaces the date on each call without looking at the old one, so it is for the caller to
    // call it just once.
    void InitFirstDateDailyChallenges() override { Store(Document().dailyChallengesData.FirstDate, _clock.Now()); }
    void StoreShowedStartPopupDailyChallenges() override { Store(Document().isShowedStartPopupDailyChallenges, true); }
    void StoreShowedAppOpenAd() override { Store(Document().lastShowedAppOpenAdDate, _clock.Now()); }
    void StorePlayTimeDay0(int seconds) override { Store(Document().playTimeDay0, seconds); }
    void Save() override { Write(); }

    void SkipDifficulty(Difficulty difficulty) override
    {
        // With 20 levels the progress becomes 20 and the level number 21. `max` turns a negative
        // count into 0, which gives 0 and 1.
        const int count = std::max(_map.LevelCount(difficulty), 0);
        Document().mapProgress[difficulty] = count;
        Document().mapLevelNumbers[difficulty] = count + 1;
        Write();
    }

    void IncrementBoostersUsed(const std::string& levelId) override
    {
        if (levelId.empty())
            Document().boostersUsed = {std::nullopt, 1};
        else
            Document().boostersUsed.Increment(levelId);
        Write();
    }

    void StoreShowedUpdatePopup() override
    {
        // Assigned first, so that the write made by `StoreOneMore` takes the date along with the
        // count. Counts are kept per application version, so a new version gets an entry of its
        // own.
        Document().lastDateShowedUpdatePopup = _clock.Now();
        StoreOneMore(Document().showCountUpdatePopup[Device::ApplicationVersion()]);
    }

private:
    PreferenceStore& _store;
    const Clock& _clock;
    const Preferences& _preferences;
    const ILevelMapWrapper& _map;
    // Reached only inside methods; the constructor just stores the wrapper.
    Lazy<ILevelsSaveData> _levels;

    // State of this run, kept out of the document. Until a setter is called, the tutorial is
    // selected with index 0 and an empty level id.
    bool _inited = false;
    Difficulty _difficulty = Difficulty::Tutorial;
    int _levelIndex = 0;
    std::string _levelId;
    DateTime _firstSessionDate;
    contracts::StartSectionType _startSection = contracts::StartSectionType::Main;
    contracts::GameCustomMode _customMode = contracts::GameCustomMode::NORMAL;
    bool _gdprShowed = false;
};

}

void BindCommonSaveData(Container& container)
{
    // Callers ask the container for `ICommonSaveData`, as the class itself is visible only in this
    // source file.
    container.Bind<CommonSaveData>().As<ICommonSaveData>();
}

}
