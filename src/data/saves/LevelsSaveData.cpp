/*
 * Reads and changes the level records inside the current save document, which is looked up again
 * at each call. Passed levels and level numbers change in memory only and wait for a later write,
 * while the restart and revive counters and the two clears write at once. Snapshots are cleared
 * through the progress accessor, then the counters are reset here.
 */
#include "data/Bindings.h"
#include "data/levels/GameModeResolver.h"
#include "data/levels/ILevelMapWrapper.h"
#include "data/saves/ICasesSaveData.h"
#include "data/saves/ILevelsSaveData.h"
#include "data/saves/IProgressSaveData.h"
#include "data/saves/SaveAccessor.h"
#include "platform/Container.h"

namespace data {

using namespace platform;

namespace {

class LevelsSaveData final : public ILevelsSaveData, SaveAccessor {
public:
    LevelsSaveData(ISaveService& service, IProgressSaveData& progress, const ILevelMapWrapper& map,
                   Lazy<ICasesSaveData> cases)
        : SaveAccessor(service), _progress(progress), _map(map), _cases(cases)
    {}

    const std::vector<std::string>& PassedLevels() const override { return Document().passedLevels; }
    bool IsLevelPassed(const std::string& levelId) const override { return Document().IsLevelPassed(levelId); }
    void SetLevelPassed(const std::string& levelId) override { Document().AddPassedLevel(levelId); }
    StringToIntTuple LevelRestarts() const override { return Document().levelRestarts; }
    StringToIntTuple LevelRevives() const override { return Document().levelRevives; }

    std::string GetLastPassedLevel(Difficulty difficulty) const override
    {
        return Document().lastPassedLevels.value_or(difficulty, "");
    }

    void SetLastPassedLevel(Difficulty difficulty, const std::string& levelId) override
    {
        Document().lastPassedLevels[difficulty] = levelId;
    }

    // Anything but -1 counts as completed, since the stored value is the level count at that time.
    bool IsAllLevelsWasCompleted(Difficulty difficulty) const override
    {
        return _progress.GetIndexNewLevelInDifficulty(difficulty) != SaveDataModel::NotAllCompleted;
    }

    // What is counted depends on the mode: the next-level index for casual, the furthest index in
    // any one event for stories, completed levels for cases. Other modes give 0.
    int GetCountCompletedLevels(Difficulty difficulty) const override
    {
        switch (GameModeResolver::GetModeByDifficulty(difficulty)) {
        case GameMode::Casual:
            return Document().mapProgress.value_or(difficulty, 0);
        case GameMode::DetectiveStory:
            return FurthestInAnyEvent();
        case GameMode::Cases:
            return CompletedCaseLevels();
        default:
            return 0;
        }
    }

    void UpdateLevelNumbers() override
    {
        for (const auto difficulty : MainDifficulties) {
            // A number of 1 is the starting value and is taken as not yet filled in. With progress
            // 7 it becomes 8, and a second run then leaves it alone.
            if (auto& number = Document().mapLevelNumbers[difficulty]; number == 1)
                Increase(number, Document().mapProgress.at(difficulty));
        }
    }

    void InitSavedLevelsOldUsers() override
    {
        // One passed level is enough to show that the list is already kept, so it is rebuilt only
        // from empty.
        if (!PassedLevels().empty())
            return;
        for (const auto& [difficulty, progress] : Document().mapProgress) {
            // The map check ends the loop when the stored progress exceeds the levels there are:
            // progress 5 on a map of 3 marks indices 0 to 2.
            for (int index = 0; index < progress && _map.HasLevelAt(difficulty, index); ++index)
                SetLevelPassed(*_map.GetLevelIdByIndex(difficulty, index));
        }
    }

    void IncrementLevelRestarts(const std::string& levelId) override
    {
        Document().levelRestarts.Increment(levelId);
        Write();
    }

    void IncrementLevelRevives(const std::string& levelId) override
    {
        Document().levelRevives.Increment(levelId);
        Write();
    }

    void ClearLevelRelatedData() override
    {
        // Passes false because the reset below writes, so both changes go out in one write.
        _progress.ClearLevelProgress(false);
        ResetCounters();
    }

    void ClearLevelAllData() override
    {
        using enum Difficulty;
        // A slot belongs to a mode, so one difficulty stands for all that share it. Each of these
        // calls writes on its own.
        for (const auto difficulty : {Easy, Stories, Cases, BlockPuzzle})
            _progress.ClearLevelProgress(difficulty);
        ResetCounters();
    }

private:
    int FurthestInAnyEvent() const
    {
        int furthest = 0;
        // A maximum, not a sum: events at 3 and 7 give 7.
        for (const auto& [event, progress] : Document().detective_story_events_progress)
            furthest = std::max(furthest, progress);
        return furthest;
    }

    int CompletedCaseLevels() const
    {
        int count = 0;
        for (const auto& season : Document().casesData.Seasons) {
            for (const auto& chapter : season.Chapters) {
                for (const auto& level : chapter.Levels)
                    count += _cases->IsCompletedLevel(season.Id, level.Id);
            }
        }
        return count;
    }

    void ResetCounters()
    {
        auto& document = Document();
        // A fresh tuple has the id "none" and count 0, so the next increment starts at 1.
        document.levelRestarts = document.levelRevives = document.boostersUsed = StringToIntTuple();
        Write();
    }

    IProgressSaveData& _progress;
    const ILevelMapWrapper& _map;
    Lazy<ICasesSaveData> _cases;
};

}

void BindLevelsSaveData(Container& container)
{
    container.Bind<LevelsSaveData>().As<ILevelsSaveData>();
}

}
