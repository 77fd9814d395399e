/*
 * Combines two save documents in two steps that must run in order. The first picks the one with
 * more progress and keeps the other in a member; the second folds that kept one into the document
 * it is given. Folding mostly takes the larger number, the later date, or whatever either side has
 * unlocked or passed. Fields that no fold touches, such as boosters, shop and daily challenge
 * data, stay as the receiving document has them.
 */
#include "data/Bindings.h"
#include "data/saves/ISaveDataMerger.h"
#include "data/saves/Records.h"
#include "platform/Clock.h"
#include "platform/Container.h"

namespace data {

using namespace platform;

namespace {

/// The first level does not count, so a document that has barely begun ties with a new one.
std::int64_t ProgressOf(const SaveDataModel& document)
{
    // Summed in 64 bits so that large stored counts cannot overflow. Totals of 0 and 1 both end as
    // 0, and a total of 6 as 5.
    std::int64_t total = 0;
    for (const auto& [difficulty, progress] : document.mapProgress)
        total += progress;
    return std::max<std::int64_t>(total - 1, 0);
}

template <class T>
void KeepLarger(T& inner, const T& outer)
{
    inner = std::max(inner, outer);
}

template <class Key>
void KeepLarger(OrderedMap<Key, int>& inner, const OrderedMap<Key, int>& outer)
{
    // A key that the inner map lacks falls back to the outer value, so it is copied as it stands.
    for (const auto& [key, value] : outer)
        inner[key] = std::max(inner.value_or(key, value), value);
}

void FoldLevels(SaveDataModel& inner, const SaveDataModel& outer)
{
    KeepLarger(inner.mapProgress, outer.mapProgress);
    KeepLarger(inner.mapLevelNumbers, outer.mapLevelNumbers);
    // Levels already there keep their order, and only the new ones are appended.
    for (const auto& id : outer.passedLevels)
        inner.AddPassedLevel(id);
}

void FoldStoryEvents(SaveDataModel& inner, const SaveDataModel& outer)
{
    KeepLarger(inner.detective_story_events_progress, outer.detective_story_events_progress);
    auto& event = inner.detectiveStoryCurrentEventData;
    const auto& outerEvent = outer.detectiveStoryCurrentEventData;
    // Two records are comparable only when they are about the same event. The later start then
    // replaces the whole record, so status, start date and prolongations stay consistent with each
    // other. An unreadable date counts as the earliest and cannot win.
    if (outerEvent.Id == event.Id && outerEvent.StartTime() > event.StartTime())
        event = outerEvent;
    inner.isShowedStartPopupDetectiveStory |= outer.isShowedStartPopupDetectiveStory;
    KeepLarger(inner.showCountDetectiveStoriesStartPopup, outer.showCountDetectiveStoriesStartPopup);
    KeepLarger(inner.showCountDetectiveStoriesAddTimePopup, outer.showCountDetectiveStoriesAddTimePopup);
    KeepLarger(inner.showCountDetectiveStoriesScreen, outer.showCountDetectiveStoriesScreen);
}

void FoldChapter(CasesStoreChapterData& inner, const CasesStoreChapterData& outer)
{
    // Reached only when the outer chapter is unlocked, so true is the union of both flags.
    inner.IsUnlocked = true;
    for (const auto& outerLevel : outer.Levels) {
        if (auto* level = FindById(inner.Levels, outerLevel.Id))
            level->IsCompleted |= outerLevel.IsCompleted;
    }
}

void FoldSeason(CasesStoreSeasonData& inner, const CasesStoreSeasonData& outer)
{
    // The exchange unlocks the season and returns the old flag. Only a season that was locked
    // until now takes over the last played places; one already unlocked keeps its own.
    if (!std::exchange(inner.IsUnlocked, true)) {
        inner.LastStartedLevel = outer.LastStartedLevel;
        inner.RecentlyPlayedChapterId = outer.RecentlyPlayedChapterId;
    }
    for (const auto& outerChapter : outer.Chapters) {
        if (auto* chapter = FindById(inner.Chapters, outerChapter.Id); chapter && outerChapter.IsUnlocked)
            FoldChapter(*chapter, outerChapter);
    }
}

void FoldCases(SaveDataModel& inner, const SaveDataModel& outer, DateTime now)
{
    for (const auto& outerSeason : outer.casesData.Seasons) {
        // Looked up again for each outer season, since adding one may move the others in memory.
        auto* season = FindById(inner.casesData.Seasons, outerSeason.Id);
        // A missing season is copied whole, locked or not. One that both have is folded only if
        // the outer is unlocked.
        if (!season)
            inner.casesData.Seasons.push_back(outerSeason);
        else if (outerSeason.IsUnlocked)
            FoldSeason(*season, outerSeason);
    }
    KeepLarger(inner.showCountCasesStartPopup, outer.showCountCasesStartPopup);
    if (!inner.isShowedStartPopupCases && outer.isShowedStartPopupCases) {
        inner.isShowedStartPopupCases = true;
        // The date becomes the time of the merge, not the outer document's date.
        inner.casesData.LastDateShowedStartPopup = now;
    }
}

void FoldSessions(SaveDataModel& inner, const SaveDataModel& outer)
{
    KeepLarger(inner.lastSessionDate, outer.lastSessionDate);
    KeepLarger(inner.sessionCount, outer.sessionCount);
    // Goes through the map overload, so each version keeps its own larger count.
    KeepLarger(inner.showCountUpdatePopup, outer.showCountUpdatePopup);
    KeepLarger(inner.lastDateShowedUpdatePopup, outer.lastDateShowedUpdatePopup);
    KeepLarger(inner.lastShowedAppOpenAdDate, outer.lastShowedAppOpenAdDate);
    KeepLarger(inner.playTimeDay0, outer.playTimeDay0);
}

/// Works on the documents themselves and writes nothing, so a merge that is cut short loses neither.
class SaveDataMerger final : public ISaveDataMerger {
public:
    explicit SaveDataMerger(const Clock& clock) : _clock(clock) {}

    SaveDataModel InitialMergeSaves(SaveDataModel dataA, SaveDataModel dataB) override
    {
        const auto progressA = ProgressOf(dataA);
        const auto progressB = ProgressOf(dataB);
        Log::Info("A progress {} b progress {}", progressA, progressB);
        // After this `dataB` is the one with more progress: with 5 against 3 they change places.
        // The strict comparison leaves a tie as it was.
        if (progressA > progressB)
            std::swap(dataA, dataB);
        _outerData = std::move(dataA);
        return dataB;
    }

    void MergeWithOuterData(SaveDataModel& originModel) override
    {
        Log::Info("==== Merge save data ====");
        FoldLevels(originModel, _outerData);
        FoldStoryEvents(originModel, _outerData);
        FoldCases(originModel, _outerData, _clock.Now());
        FoldSessions(originModel, _outerData);
    }

private:
    const Clock& _clock;
    SaveDataModel _outerData;
};

}

void BindSaveDataMerger(Container& container)
{
    container.Bind<SaveDataMerger>().As<ISaveDataMerger>();
}

}
