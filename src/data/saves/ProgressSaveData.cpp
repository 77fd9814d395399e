/*
 * Moves the position within a difficulty after a win and keeps one unfinished board for each game
 * mode. A win changes the position first, then the completion mark, which is compared with the
 * position reached, then writes the document and reports to analytics. Boards come from whoever
 * answers the level progress request, and storing and clearing both go through one slot lookup by
 * mode. For cases the slot lies inside the currently selected case level, so it may not exist.
 */
#include "contracts/CalendarSelection.h"
#include "contracts/IAnalyticsManager.h"
#include "contracts/ICasesParams.h"
#include "data/Bindings.h"
#include "data/levels/GameModeResolver.h"
#include "data/levels/ILevelMapWrapper.h"
#include "data/saves/ICasesSaveData.h"
#include "data/saves/ICommonSaveData.h"
#include "data/saves/IProgressSaveData.h"
#include "data/saves/SaveAccessor.h"
#include "platform/Container.h"

namespace data {

using namespace platform;

namespace {

using Snapshot = std::optional<LevelProgressData>;

class ProgressSaveData final : public IProgressSaveData, SaveAccessor {
public:
    ProgressSaveData(ISaveService& service, const ILevelMapWrapper& map, const ICommonSaveData& common,
                     Lazy<ICasesSaveData> cases, Lazy<contracts::ICasesParams> casesParams,
                     Lazy<contracts::IAnalyticsManager> analytics)
        : SaveAccessor(service),
          _map(map),
          _common(common),
          _cases(cases),
          _casesParams(casesParams),
          _analytics(analytics)
    {}

    const OrderedMap<Difficulty, int>& MapProgress() const override { return Document().mapProgress; }

    int TotalMapProgress() const override
    {
        int total = 0;
        for (const auto difficulty : MainDifficulties)
            Increase(total, MapProgress().at(difficulty));
        return total;
    }

    int GetIndexNewLevelInDifficulty(Difficulty difficulty) const override
    {
        // A difficulty without an entry reads as not completed.
        return Document().allLevelsWasCompleted.value_or(difficulty, SaveDataModel::NotAllCompleted);
    }

    void DoProgress(contracts::LevelLocation levelLocation, bool rollback) override
    {
        const auto [difficulty, index] = levelLocation;
        const auto mode = GameModeResolver::GetModeByDifficulty(difficulty);
        // Other modes have no position to move here. The write still stores whatever the caller
        // has changed in the document, and no analytics event is sent.
        if (mode != GameMode::Casual && mode != GameMode::BlockPuzzle)
            return Write();

        const int reached = rollback ? StepBack(difficulty, index) : Advance(difficulty, index);
        // Only the main difficulties carry a completion mark, so others must not gain an entry
        // through the lookup.
        if (std::ranges::count(MainDifficulties, difficulty) > 0)
            UpdateAllCompleted(difficulty, reached);
        Write();
        _analytics->level_N_finished();
        _analytics->ua_finish_level();
    }

    void DoPrecedingProgressForCheatMenu(contracts::LevelLocation levelLocation) override
    {
        // Sets the position exactly, even to a lower one: index 4 gives position 4 and number 5.
        // The completion marks are not touched.
        Document().mapProgress[levelLocation.Difficulty] = levelLocation.Index;
        Document().mapLevelNumbers[levelLocation.Difficulty] = levelLocation.Index + 1;
        Write();
    }

    Snapshot GetProgressData(GameMode gameMode) const override
    {
        const auto* slot = SlotOf(gameMode);
        // A null slot, as for cases without a current level, reads as no snapshot. The caller gets
        // a copy.
        return slot ? *slot : std::nullopt;
    }

    bool HasAnyProgressData() const override
    {
        using enum GameMode;
        return HasProgressData(Casual) || HasProgressData(DetectiveStory) || HasProgressData(Cases) ||
               HasProgressData(BlockPuzzle);
    }

    void StoreLevelProgress() override
    {
        auto snapshot = LevelProgressRequester.Request();
        // No board at all leaves the slot as it was, unlike a board without marks, which empties
        // it.
        if (!snapshot)
            return;
        if (!snapshot->HasContent())
            snapshot.reset();
        // The date matters only for a daily challenge. `Fill` ignores it for other modes.
        Fill(CurrentMode(), std::move(snapshot), contracts::CalendarSelection::SelectedDate);
        Write();
    }

    void ClearLevelProgress(Difficulty difficulty) override
    {
        Fill(GameModeResolver::GetModeByDifficulty(difficulty), std::nullopt, DateTime());
        Write();
    }

    // With false the change stays in memory until the next write, which the caller must see to.
    void ClearLevelProgress(bool save) override
    {
        Fill(CurrentMode(), std::nullopt, DateTime());
        if (save)
            Write();
    }

private:
    int StepBack(Difficulty difficulty, int index)
    {
        auto& document = Document();
        // The number moves down by one from where it stands, and only if there is an entry, while
        // the position is set from the index: 4 gives 3.
        if (document.mapLevelNumbers.contains(difficulty))
            Increase(document.mapLevelNumbers[difficulty], -1);
        return document.mapProgress[difficulty] = index - 1;
    }

    /// Returns the position that the win has reached.
    int Advance(Difficulty difficulty, int index)
    {
        auto& document = Document();
        // In this mode the position comes from the completed block puzzle levels, capped at the
        // easy level count: 12 completed with 10 easy levels gives 10. Level numbers stay as they
        // are, and the index is returned without the added one.
        if (_common.GameCustomMode() == contracts::GameCustomMode::ROVOV_IRIDU) {
            // Chapter levels stand in for the easy ones in everything that waits for progress.
            document.mapProgress[Difficulty::Easy] =
                std::min(document.blockPuzzleSaveData.LevelsCompleted(), _map.LevelCount(Difficulty::Easy));
            return index;
        }
        // Only a win at or beyond the stored position moves it. At position 5, winning index 5
        // gives 6 and raises the number, while replaying index 2 changes neither but still returns
        // 3.
        if (auto& progress = document.mapProgress[difficulty]; progress <= index) {
            progress = index + 1;
            Increase(document.mapLevelNumbers[difficulty]);
        }
        return index + 1;
    }

    void UpdateAllCompleted(Difficulty difficulty, int reached)
    {
        // The mark is refreshed to the current level count while the map reports completion.
        // Otherwise it drops to -1 only when the player has gone past it: with a mark of 20 on a
        // map grown to 25, reaching 21 clears it, but a replay reaching 5 does not.
        auto& completedAt = Document().allLevelsWasCompleted[difficulty];
        if (_map.IsCompletedDifficulty(difficulty))
            completedAt = _map.LevelCount(difficulty);
        else if (completedAt < reached)
            completedAt = SaveDataModel::NotAllCompleted;
    }

    GameMode CurrentMode() const { return GameModeResolver::GetModeByDifficulty(_common.SelectedDifficulty()); }

    void Fill(GameMode mode, Snapshot snapshot, DateTime calendarDay)
    {
        // Without a slot the snapshot is dropped silently.
        if (auto* slot = SlotOf(mode))
            *slot = std::move(snapshot);
        // The day changes together with the daily slot, so clearing the snapshot also resets its
        // date.
        if (mode == GameMode::DailyChallenge)
            Document().dailyChallengesData.SavedDateLevel = calendarDay;
    }

    // The pointer leads into the current document. Use it at once, because replacing the document
    // leaves it dangling.
    Snapshot* SlotOf(GameMode mode) const
    {
        switch (mode) {
        case GameMode::Casual:
            return &Document().levelProgressData;
        case GameMode::DailyChallenge:
            return &Document().levelProgressDataDailyChallenge;
        case GameMode::DetectiveStory:
            return &Document().levelProgressDataDetectiveStories;
        case GameMode::Cases:
            return CaseSlot();
        case GameMode::BlockPuzzle:
            return &Document().levelProgressDataBlockPuzzle;
        }
        throw std::out_of_range("game_mode");
    }

    /// Null without a current level, as when a chapter has been opened but none of its levels played.
    Snapshot* CaseSlot() const
    {
        // With no seasons there is nothing to look up, so the current ids are not even asked for.
        if (_cases->CasesData().Seasons.empty())
            return nullptr;
        auto* chapter = _cases->GetChapter(_casesParams->CurrentSeasonId(), _casesParams->CurrentChapterId());
        auto* level = chapter ? FindById(chapter->Levels, _casesParams->CurrentLevelId()) : nullptr;
        return level ? &level->ProgressData : nullptr;
    }

    const ILevelMapWrapper& _map;
    const ICommonSaveData& _common;
    Lazy<ICasesSaveData> _cases;
    Lazy<contracts::ICasesParams> _casesParams;
    Lazy<contracts::IAnalyticsManager> _analytics;
};

}

void BindProgressSaveData(Container& container)
{
    container.Bind<ProgressSaveData>().As<IProgressSaveData>();
}

}
