/*
 * Reads and changes the case campaign's part of the loaded save document, where seasons hold
 * chapters and chapters hold levels. Records are found by id on each call and not cached; a lookup
 * narrows from season to chapter to level, and an absent season or chapter ends in null or an
 * empty range. The content outline from `_params` decides which records `Fill` creates and which
 * completed levels open a chapter, so a season is filled when created and topped up later. Where a
 * change writes, the edits come first, so that one write carries them together.
 */
#include "contracts/ICasesParams.h"
#include "data/Bindings.h"
#include "data/saves/ICasesSaveData.h"
#include "data/saves/ILevelsSaveData.h"
#include "data/saves/SaveAccessor.h"
#include "platform/Clock.h"
#include "platform/Container.h"

#include <span>

namespace data {

using namespace platform;

namespace {

// `IsCompleted` is a data member, which `count_if` reads on each level as its test. The cast
// narrows the iterator difference type to `int`. A chapter without levels gives 0.
int CompletedIn(const CasesStoreChapterData& chapter)
{
    return static_cast<int>(std::ranges::count_if(chapter.Levels, &CasesStoreLevelData::IsCompleted));
}

class CasesSaveData final : public ICasesSaveData, SaveAccessor {
public:
    CasesSaveData(ISaveService& service, const Clock& clock, ILevelsSaveData& levels,
                  Lazy<contracts::ICasesParams> params)
        : SaveAccessor(service), _clock(clock), _levels(levels), _params(params)
    {}

    CasesStoreData& CasesData() override { return Record(); }
    CasesStoreChapterData* GetChapter(int seasonId, int chapterId) override { return Chapter(seasonId, chapterId); }

    CasesStoreLevelData* GetLevel(int seasonId, int chapterId, const std::string& levelId) override
    {
        // An unstored season and an unstored chapter both come back as null here, which leaves the
        // exception below for a chapter that exists without the level.
        auto* chapter = Chapter(seasonId, chapterId);
        if (!chapter)
            return nullptr;
        if (auto* level = FindById(chapter->Levels, levelId))
            return level;
        throw std::out_of_range(
            fmt::format(R"(There is no level with id "{}" in season with id "{}" and chapter with id "{}")", levelId,
                        seasonId, chapterId));
    }

    bool IsCompletedLevel(int seasonId, const std::string& levelId) const override
    {
        // The caller need not know the chapter, so the season's chapters are searched in stored
        // order. The first one holding the id decides, even if a later one held it too.
        for (const auto& chapter : Chapters(seasonId)) {
            if (const auto* level = FindById(chapter.Levels, levelId))
                return level->IsCompleted;
        }
        return false;
    }

    bool IsUnlockedChapter(int seasonId, int chapterId) const override
    {
        const auto* chapter = Chapter(seasonId, chapterId);
        return chapter && chapter->IsUnlocked;
    }

    int GetAmountCompletedLevelsInSeason(int seasonId) const override
    {
        int count = 0;
        for (const auto& chapter : Chapters(seasonId))
            count += CompletedIn(chapter);
        return count;
    }

    int GetAmountCompletedLevelsInChapter(int seasonId, int chapterId) const override
    {
        const auto* chapter = Chapter(seasonId, chapterId);
        return chapter ? CompletedIn(*chapter) : 0;
    }

    bool IsEnabledByCompletedLevels(int needCompletedLevels) const override
    {
        // Asks `_levels` under `Difficulty::Cases`; the `IsCompleted` flags stored here are not
        // counted.
        return _levels.IsEnoughCompletedLevels(Difficulty::Cases, needCompletedLevels);
    }

    void CreateSeason(int seasonId) override
    {
        Log::Info("---CASES CREATE SEASON with id {}", seasonId);
        // The season is filled before it joins the document. Its chapter locks start from the
        // outline's `is_unlocked`, without a pass of `UpdateUnlockedChapters`.
        CasesStoreSeasonData season{.Id = seasonId, .IsUnlocked = true};
        Fill(season);
        Record().Seasons.push_back(std::move(season));
        Write();
    }

    void AddMissingRecords(int seasonId) override
    {
        // `Fill` runs only for a stored season, and its result decides the rest: when nothing was
        // lacking, the locks stay as they are and no write is made.
        if (auto* season = Season(seasonId); season && Fill(*season)) {
            UpdateUnlockedChapters(seasonId);
            Write();
        }
    }

    void SavePassedLevel(const std::string& levelId) override
    {
        // Only the current chapter of the current season is searched. If the chapter or the level
        // is not stored, no flag changes, but the write and the refresh still follow.
        auto* chapter = Chapter(_params->CurrentSeasonId(), _params->CurrentChapterId());
        if (auto* level = chapter ? FindById(chapter->Levels, levelId) : nullptr)
            level->IsCompleted = true;
        // The flag has to be set before this call, which reads it to decide what opens. The
        // refresh through `_params` comes last, when the new locks are already in the document.
        UpdateUnlockedChapters(_params->CurrentSeasonId());
        Write();
        _params->UpdateChaptersStates();
    }

    // `caseId` is looked up as a chapter id. An unstored season ends the call, while an unstored
    // chapter only skips the marking.
    void SkipCasesChapter(int seasonId, int caseId) override
    {
        if (!Season(seasonId))
            return;
        if (auto* chapter = Chapter(seasonId, caseId)) {
            for (auto& level : chapter->Levels) {
                level.IsCompleted = true;
                // The pass goes to `_levels` as well, which `Fill` asks when it has to create a
                // record for a level.
                _levels.SetLevelPassed(level.Id);
            }
        }
        UpdateUnlockedChapters(_params->CurrentSeasonId());
    }

    std::string GetLastStartedLevel(int seasonId) const override
    {
        const auto* season = Season(seasonId);
        return season ? season->LastStartedLevel.value_or("") : "";
    }

    void SaveLastStartedLevel(int seasonId, const std::string& levelId, bool save) override
    {
        // With `save` false the id stays in the loaded document until a later write stores it.
        // With `save` true the write happens even if the season was not found.
        if (auto* season = Season(seasonId))
            season->LastStartedLevel = levelId;
        if (save)
            Write();
    }

    int GetRecentlyPlayedChapterId(int seasonId) const override
    {
        const auto* season = Season(seasonId);
        // 0 stands both for an unstored season and for one whose field still has its default.
        return season ? season->RecentlyPlayedChapterId : 0;
    }

    void SaveRecentlyPlayedChapterId(int seasonId, int chapterId) override
    {
        if (auto* season = Season(seasonId))
            Store(season->RecentlyPlayedChapterId, chapterId);
    }

    void StoreShowedStartPopup(bool flag) override
    {
        // Assigned without a write of its own, because `Store` below writes the document with both
        // values. The time is noted for `false` as well as for `true`.
        Document().isShowedStartPopupCases = flag;
        Store(Record().LastDateShowedStartPopup, _clock.Now());
    }

    bool IsShowedStartPopup() const override { return Document().isShowedStartPopupCases; }
    DateTime LastShowedStartPopupDate() const override { return Record().LastDateShowedStartPopup; }
    DateTime LastShowedStartPopupNewLevelsDate() const override { return Record().LastDateShowedStartPopupNewLevels; }
    void StoreLastShowedStartPopupNewLevels(DateTime date) override
    {
        Store(Record().LastDateShowedStartPopupNewLevels, date);
    }
    DateTime LastVisitCases() const override { return Record().LastVisitCases; }
    void StoreLastVisitCases(DateTime date) override { Store(Record().LastVisitCases, date); }
    int ShowCountStartPopup() const override { return Document().showCountCasesStartPopup; }
    void IncreaseShowCountStartPopup() override { StoreOneMore(Document().showCountCasesStartPopup); }
    void SetShowCountStartPopup(int value) override { Store(Document().showCountCasesStartPopup, value); }

private:
    // Gives a mutable reference even from a const method, so the lookups below serve readers and
    // writers alike.
    CasesStoreData& Record() const { return Document().casesData; }
    CasesStoreSeasonData* Season(int seasonId) const { return FindById(Record().Seasons, seasonId); }

    // An unstored season gives an empty span, so loops and lookups over it find nothing. The span
    // does not own the chapters and must not be kept across a change in their number.
    std::span<CasesStoreChapterData> Chapters(int seasonId) const
    {
        auto* season = Season(seasonId);
        return season ? season->Chapters : std::span<CasesStoreChapterData>();
    }

    CasesStoreChapterData* Chapter(int seasonId, int chapterId) const
    {
        auto chapters = Chapters(seasonId);
        return FindById(chapters, chapterId);
    }

    /// Gives every chapter and level of the content a record. Returns whether one was lacking.
    bool Fill(CasesStoreSeasonData& season) const
    {
        bool added = false;
        for (const auto& outline : _params->GetSeasonOutline(season.Id)) {
            // Looked up afresh for each outline entry, since `emplace_back` may move the chapters
            // and leave older pointers dangling.
            auto* chapter = FindById(season.Chapters, outline.chapter_id);
            if (!chapter) {
                chapter = &season.Chapters.emplace_back(outline.chapter_id, outline.is_unlocked);
                added = true;
            }
            // In play order, because prices go by position.
            for (auto place = chapter->Levels.begin(); const auto& levelId : outline.task_sequence) {
                // `place` walks the stored levels alongside the sequence. With a and c stored and
                // the sequence a, b, c, it passes a, inserts b before c, then steps over b and c.
                // `insert` can reallocate, so `place` must take the iterator it returns. A new
                // record starts as completed if `_levels` already has the level as passed.
                if (!FindById(chapter->Levels, levelId)) {
                    place = chapter->Levels.insert(place, {levelId, _levels.IsLevelPassed(levelId)});
                    added = true;
                }
                // Keeps the iterator from moving past the end, for instance when the sequence
                // repeats an id whose record was the last.
                if (place != chapter->Levels.end())
                    ++place;
            }
        }
        return added;
    }

    /// Works both ways: a chapter that the content had opened locks again while its levels are outstanding.
    void UpdateUnlockedChapters(int seasonId)
    {
        if (!Season(seasonId))
            return;
        const auto isCompleted = [&](const std::string& levelId) { return IsCompletedLevel(seasonId, levelId); };
        for (const auto& outline : _params->GetSeasonOutline(seasonId)) {
            // `all_of` is true for an empty list, so a chapter with no `unlocks_by_task` opens.
            // With two levels listed and one completed it stays locked, and a listed level that
            // the season does not store counts as outstanding.
            if (auto* chapter = Chapter(seasonId, outline.chapter_id))
                chapter->IsUnlocked = std::ranges::all_of(outline.unlocks_by_task, isCompleted);
        }
    }

    const Clock& _clock;
    ILevelsSaveData& _levels;
    Lazy<contracts::ICasesParams> _params;
};

}

void BindCasesSaveData(Container& container)
{
    // The class sits in an unnamed namespace, so other source files can reach it only through its
    // interface.
    container.Bind<CasesSaveData>().As<ICasesSaveData>();
}

}
