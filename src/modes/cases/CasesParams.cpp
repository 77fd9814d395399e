/*
 * Holds the seasons and dialogues read from the packaged files and answers questions about them.
 * Load fills the content, brings the save up to date through TryStartSeason and then announces
 * that loading is over. The graph of chapters is not stored as such: a chapter follows from the
 * levels in its unlocks_by_task, and the queries match these against the task_sequence of other
 * chapters. Whether a chapter is unlocked or a level passed comes from the saves, and is_unlocked
 * is only a copy that UpdateChaptersStates renews.
 */
#include "modes/cases/CasesParams.h"

#include "data/saves/ICasesSaveData.h"
#include "data/saves/ILevelsSaveData.h"
#include "data/saves/ShopSaveData.h"
#include "economy/shop/ShopParams.h"
#include "platform/Assets.h"
#include "platform/Json.h"
#include "platform/Localization.h"

#include <algorithm>

namespace modes {

using namespace platform;

namespace {

// The pointer leads into the given vector, so it is valid only until that vector changes or is
// replaced.
template <class Item, class Test>
const Item* FindIf(const std::vector<Item>& items, Test test)
{
    const auto found = std::ranges::find_if(items, test);
    return found == items.end() ? nullptr : &*found;
}

// Gives the position of the first match, or -1 when there is none.
template <class Item>
int IndexOf(const std::vector<Item>& items, const Item& item)
{
    const auto found = std::ranges::find(items, item);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

template <class Record>
std::vector<Record> ReadList(const std::string& assetId, const char* member)
{
    std::vector<Record> records;
    json::Assign(json::Parse(assets::ReadText("cases/" + assetId + ".json")).at(member), records);
    return records;
}

}

CasesParams::CasesParams(Lazy<data::ILevelsSaveData> levels, Lazy<data::ICasesSaveData> cases,
                         const Localization& localization)
    : _levels(levels), _cases(cases), _localization(localization)
{}

void CasesParams::Load(const std::string& idSeasons, const std::string& idDialogues)
{
    // Both files are read before any member changes, so a failure in either leaves the content as
    // it was.
    Load(ReadList<CasesSeasonData>(idSeasons, "seasons"), ReadList<CasesDialogueData>(idDialogues, "dialogues"));
}

void CasesParams::Load(std::vector<CasesSeasonData> seasons, std::vector<CasesDialogueData> dialogues)
{
    _seasons = std::move(seasons);
    _dialogues = std::move(dialogues);
    // Needs _seasons in place, because it copies the unlocked states into them. The mode is
    // enabled only afterwards, so an exception here leaves it off.
    TryStartSeason(ShownSeasonId);
    _enabled = true;
    DoLoaded();
}

void CasesParams::DoLoaded()
{
    // Set before the event, so that listeners who ask Loaded get true.
    _loaded = true;
    LoadedEvent.Raise();
}

void CasesParams::TryStartSeason(int seasonId)
{
    // A stored season keeps its records and gains the missing ones; a season is created only when
    // the save has none with this id.
    if (FindIf(_cases->CasesData().Seasons, [&](const auto& season) { return season.Id == seasonId; }))
        _cases->AddMissingRecords(seasonId);
    else
        _cases->CreateSeason(seasonId);
    // Runs on both paths, since either may have added chapters to the save.
    UpdateChaptersStates();
}

void CasesParams::UpdateChaptersStates()
{
    for (auto& season : _seasons) {
        for (auto& chapter : season.chapters)
            chapter.is_unlocked = _cases->IsUnlockedChapter(season.season_id, chapter.chapter_id);
    }
}

bool CasesParams::IsAvailableByLanguage() const
{
    return IndexOf(_languages, _localization.CurrentLanguage()) >= 0;
}

const CasesSeasonData* CasesParams::GetSeasonById(int id) const
{
    return FindIf(_seasons, [&](const auto& season) { return season.season_id == id; });
}

const std::vector<CasesChapterData>& CasesParams::GetSeasonChapters(int seasonId) const
{
    // The reference leads into the loaded content, so loading again invalidates it.
    if (const auto* season = GetSeasonById(seasonId))
        return season->chapters;
    throw std::out_of_range(fmt::format("There is no season with id {}", seasonId));
}

std::vector<contracts::CasesChapterOutline> CasesParams::GetSeasonOutline(int seasonId) const
{
    std::vector<contracts::CasesChapterOutline> outline;
    for (const auto& chapter : GetSeasonChapters(seasonId))
        outline.push_back({chapter.chapter_id, chapter.is_unlocked, chapter.task_sequence, chapter.unlocks_by_task});
    return outline;
}

const CasesChapterData* CasesParams::GetChapterById(int seasonId, int chapterId) const
{
    const auto* season = GetSeasonById(seasonId);
    const auto hasId = [&](const auto& chapter) { return chapter.chapter_id == chapterId; };
    return season ? FindIf(season->chapters, hasId) : nullptr;
}

const CasesChapterData* CasesParams::GetChapterByLevelId(int seasonId, const std::string& levelId) const
{
    const auto* season = GetSeasonById(seasonId);
    // If several chapters held the level, the first in content order would be returned.
    const auto holdsLevel = [&](const auto& chapter) { return IndexOf(chapter.task_sequence, levelId) >= 0; };
    return season ? FindIf(season->chapters, holdsLevel) : nullptr;
}

const CasesChapterData& CasesParams::Chapter(int seasonId, int chapterId) const
{
    if (const auto* chapter = GetChapterById(seasonId, chapterId))
        return *chapter;
    throw std::out_of_range(fmt::format("There is no chapter with id {} in season with id {}", chapterId, seasonId));
}

int CasesParams::GetLevelIndexInChapter(int seasonId, int chapterId, const std::string& levelId) const
{
    return IndexOf(Chapter(seasonId, chapterId).task_sequence, levelId);
}

int CasesParams::GetLevelIndexInUnlocksByTasks(int seasonId, const std::string& levelId) const
{
    // The result is a place within one chapter's list, not the number of the chapter. With the
    // lists {}, {"a"} and {"b", "c"}, the level "c" gives 1.
    for (const auto& chapter : GetSeasonChapters(seasonId)) {
        if (const int index = IndexOf(chapter.unlocks_by_task, levelId); index >= 0)
            return index;
    }
    return -1;
}

bool CasesParams::IsFirstLevelInSeason(int seasonId, const std::string& levelId) const
{
    const auto* root = GetFirstChapter(seasonId);
    // False when the season has no root chapter, but an unknown season throws inside
    // GetFirstChapter.
    return root && IndexOf(root->task_sequence, levelId) == 0;
}

bool CasesParams::IsLastLevelInChapter(int seasonId, int chapterId, const std::string& levelId) const
{
    const auto& levels = Chapter(seasonId, chapterId).task_sequence;
    return !levels.empty() && levels.back() == levelId;
}

bool CasesParams::IsCluePhoto(int seasonId, int chapterId, int levelIndex) const
{
    // The photos list holds level indexes within the chapter, counted from zero, and not level
    // ids.
    return IndexOf(Chapter(seasonId, chapterId).photos, levelIndex) >= 0;
}

std::vector<CasesPhraseData> CasesParams::GetStartPhrases(const std::string& levelId) const
{
    const auto found = std::ranges::find(_dialogues, levelId, &CasesDialogueData::id);
    return found == _dialogues.end() ? std::vector<CasesPhraseData>() : found->entriesBefore.phrases;
}

std::vector<CasesPhraseData> CasesParams::GetFinishPhrases(const std::string& levelId) const
{
    const auto found = std::ranges::find(_dialogues, levelId, &CasesDialogueData::id);
    return found == _dialogues.end() ? std::vector<CasesPhraseData>() : found->entriesAfter.phrases;
}

std::string CasesParams::GetCurrentSeasonEventId() const
{
    const auto* season = GetSeasonById(ShownSeasonId);
    return season ? season->event_id : "";
}

const CasesChapterData* CasesParams::GetFirstChapter(int seasonId) const
{
    // The root is the first chapter that waits for no level. Others with an empty list would be
    // passed over.
    return FindIf(GetSeasonChapters(seasonId), [](const auto& chapter) { return chapter.unlocks_by_task.empty(); });
}

std::vector<const CasesChapterData*> CasesParams::GetChildrenChapter(int seasonId, int parentChapterId) const
{
    // A reference into the same vector that the loop walks, which is why comparing addresses below
    // recognises the parent.
    const auto& parent = Chapter(seasonId, parentChapterId);
    std::vector<const CasesChapterData*> children;
    for (const auto& chapter : GetSeasonChapters(seasonId)) {
        for (const auto& levelId : chapter.unlocks_by_task) {
            // If the parent holds "a" and "b" and a child waits for "a", "b" and "x", the child is
            // added twice: "x" belongs to another chapter and is skipped. Disabled chapters are
            // left out.
            if (!chapter.is_enabled || IndexOf(parent.task_sequence, levelId) < 0)
                continue;
            // A chapter that waits for one of its own levels could not be opened by other means,
            // so such content is refused.
            if (&chapter == &parent)
                throw std::runtime_error(fmt::format(
                    "Level from unlocks_by_task is located in task_sequence in chapter with id {}", parentChapterId));
            children.push_back(&chapter);
        }
    }
    return children;
}

bool CasesParams::IsCompletedLastLevelInSeason(int seasonId) const
{
    const auto unlocksAChapter = [&](const auto& level) { return GetLevelIndexInUnlocksByTasks(seasonId, level) >= 0; };
    for (const auto& chapter : GetSeasonChapters(seasonId)) {
        // The last chapter is the first one whose levels open no other chapter. With {"a", "b"}
        // and {"c", "d"}, where the second waits for "b", the first is passed over and "d" must be
        // passed. A chapter without levels also matches, and the answer is then false.
        if (std::ranges::none_of(chapter.task_sequence, unlocksAChapter))
            return !chapter.task_sequence.empty() && _levels->IsLevelPassed(chapter.task_sequence.back());
    }
    // Reached when the season has no chapters, or when each of them holds a level that another
    // list waits for.
    throw std::runtime_error(fmt::format("Season with id {} doesn't have last level", seasonId));
}

bool CasesParams::IsExistsAvailableLevel(const economy::ShopParams& shop, const data::ShopSaveData& wallet) const
{
    for (const auto& season : _cases->CasesData().Seasons) {
        for (const auto& chapter : season.Chapters) {
            // Finds the first level not yet completed. With two done out of three, the position is
            // 2 and the price of that level is compared with the coins. When all are done, the
            // position equals the size, so the test against the end has to come before the price
            // lookup.
            const auto next = std::ranges::find(chapter.Levels, false, &data::CasesStoreLevelData::IsCompleted);
            const auto position = static_cast<int>(next - chapter.Levels.begin());
            if (chapter.IsUnlocked && next != chapter.Levels.end() &&
                shop.GetLevelPrice(season.Id, chapter.Id, position) <= wallet.UserCoins)
                return true;
        }
    }
    return false;
}

void CasesParams::SetCurrentChapter(int chapterId, int chapterLevel, int chapterSide)
{
    // The three values describe one chapter and are replaced together. The current level is left
    // as it was, until SetCurrentLevel changes it.
    _chapterId = chapterId;
    _chapterLevel = chapterLevel;
    _chapterSide = chapterSide;
}

}
