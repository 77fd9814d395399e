/*
 * Offers one access point for values of two lifetimes: selections that last as long as the run,
 * and values that persist once written. Setters differ in whether they write, so a caller has to
 * know which group a method belongs to and finish with `Save` after changes that do not. The small
 * non-virtual methods derive their answers from the virtual ones, so an implementation need not
 * supply them.
 */
#pragma once

#include "data/saves/SaveDataModel.h"

namespace data {

/// The selections of this run, and the document's common counters, dates and flags.
class ICommonSaveData {
public:
    // Lets an implementation be destroyed through a pointer to this interface.
    virtual ~ICommonSaveData() = default;

    // Never saved
    virtual bool Inited() const = 0;
    virtual void SetInited(bool inited) = 0;
    virtual Difficulty SelectedDifficulty() const = 0;
    virtual void SetSelectedDifficulty(Difficulty difficulty) = 0;
    virtual int SelectedLevelIndex() const = 0;
    // Sets the index alone. Difficulty and level id are separate selections, and the caller keeps
    // the three in step.
    virtual void SetSelectedLevelIndex(int index) = 0;
    virtual std::string SelectedLevelId() const = 0;
    virtual void SetSelectedLevelId(std::string id) = 0;
    virtual DateTime FirstSessionDate() const = 0;
    virtual void SetFirstSessionDate(DateTime date) = 0;
    virtual contracts::StartSectionType StartSectionType() const = 0;
    virtual void SetStartSectionType(contracts::StartSectionType section) = 0;
    virtual contracts::GameCustomMode GameCustomMode() const = 0;
    virtual void SetGameCustomMode(contracts::GameCustomMode mode) = 0;
    virtual bool IsGdprShowed() const = 0;
    virtual void SetIsGdprShowed(bool showed) = 0;
    /// Selects the next tutorial level.
    virtual void SetupTutorial() = 0;

    // Stored by the next write, whoever makes it
    virtual std::string CurrentCountry() const = 0;
    virtual void SetCurrentCountry(std::string country) = 0;
    virtual bool OpenedNormalDuringSelectorLock() const = 0;
    virtual void SetOpenedNormalDuringSelectorLock(bool opened) = 0;
    virtual bool OpenedHardDuringSelectorLock() const = 0;
    virtual void SetOpenedHardDuringSelectorLock(bool opened) = 0;
    virtual bool OpenedInsaneDuringSelectorLock() const = 0;
    virtual void SetOpenedInsaneDuringSelectorLock(bool opened) = 0;
    // This and the next method give direct access to the stored records. An edit made through the
    // reference is kept only if `Save` or another writing method runs afterwards.
    virtual BlockPuzzleSaveData& GetBlockPuzzleSaveData() = 0;
    virtual ShopSaveData& GetShopSaveData() = 0;

    // Answers. Only `TutorialsFinished` has one before the document is loaded.
    virtual bool TutorialsFinished() const = 0;
    virtual int SessionCount() const = 0;
    // Follows from the session count, so it needs a loaded document and turns false as soon as the
    // count leaves 0.
    bool IsFirstLaunch() const { return SessionCount() == 0; }
    virtual bool IsShowedStartPopupDailyChallenges() const = 0;
    virtual StringToIntTuple LevelRestarts() const = 0;
    virtual StringToIntTuple LevelRevives() const = 0;
    virtual StringToIntTuple BoostersUsed() const = 0;
    virtual DailyChallengesData GetDailyChallengesData() const = 0;
    virtual DateTime LastDateShowedUpdatePopup() const = 0;
    virtual const OrderedMap<std::string, int>& ShowCountUpdatePopup() const = 0;
    virtual DateTime LastShowedAppOpenAdDate() const = 0;
    virtual const OrderedMap<Difficulty, int>& MapLevelNumbers() const = 0;
    /// Whether any one of the main difficulties has that many.
    virtual bool IsEnabledByCompletedLevels(int needCompletedLevels) const = 0;
    // Looks at the given difficulty only, so levels completed in others do not help to reach the
    // number.
    virtual bool IsEnabledByCompletedLevels(Difficulty difficulty, int needCompletedLevels) const = 0;
    bool IsEnabledByCompletedLevelsStories(int needCompletedLevels) const
    {
        return IsEnabledByCompletedLevels(Difficulty::Stories, needCompletedLevels);
    }

    // Each writes the document
    virtual void IncrementAdsViewed() = 0;
    virtual void SaveGameplayType() = 0;
    // Moves the difficulty to its end whatever progress it had before, and sets the level number
    // one past its last level.
    virtual void SkipDifficulty(Difficulty difficulty) = 0;
    virtual void InitFirstDateDailyChallenges() = 0;
    virtual void StoreShowedStartPopupDailyChallenges() = 0;
    // An empty id is accepted, for a booster used while no level is in play.
    virtual void IncrementBoostersUsed(const std::string& levelId) = 0;
    virtual void StoreShowedUpdatePopup() = 0;
    virtual void StoreShowedAppOpenAd() = 0;
    // Replaces the stored seconds and does not add to them, so the caller passes the total.
    virtual void StorePlayTimeDay0(int seconds) = 0;
    // Writes the document as it stands, including what the setters above changed without a write.
    virtual void Save() = 0;

    /// The id of the level in play; empty when there is none.
    platform::Requester<std::string> LevelIDRequester;
};

}
