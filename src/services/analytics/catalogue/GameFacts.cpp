/*
 * Computes the values and parameter groups that analytics events share, by reading the
 * configuration, the level map, the saves and the mode parameters at the moment of the call. The
 * class holds only the container, so the same call can answer differently once a save has changed.
 * Small lookups such as the level number and the level type feed the group builders, and callers
 * join the resulting groups with operator+. The level number and the sublevel come from the
 * selection in the common save, while other lookups take a level id, so they describe the same
 * level only when the caller passes the selected one.
 */
#include "services/analytics/catalogue/GameFacts.h"

#include "contracts/IBlockPuzzleParams.h"
#include "contracts/IBlockPuzzleUserData.h"
#include "contracts/ICasesParams.h"
#include "contracts/IDetectiveStoriesParams.h"
#include "contracts/IInterstitialsParams.h"
#include "contracts/ILevelUpRewardPacks.h"
#include "contracts/IShopParams.h"
#include "data/config/CommonGameConfig.h"
#include "data/levels/GameModeResolver.h"
#include "data/levels/ILevelMapWrapper.h"
#include "data/levels/ILevelsSimplifier.h"
#include "data/saves/ICasesSaveData.h"
#include "data/saves/ICommonSaveData.h"
#include "data/saves/IDetectiveSaveData.h"
#include "data/saves/IProgressSaveData.h"
#include "data/saves/Records.h"
#include "framework/stage/ScreenNavigationService.h"
#include "platform/Clock.h"
#include "platform/Localization.h"
#include "platform/clients/Product.h"

namespace services {

using namespace contracts;
using namespace platform;
using std::to_string;

namespace {

// The record pairs one level id with one count, so the id has to be compared before the count is
// used: with a record of "a" and 3, asking for "a" gives 3 and asking for "b" gives 0.
int CountFor(const data::StringToIntTuple& record, const std::string& levelId)
{
    return record.LevelId == levelId ? record.Count : 0;
}

}

// The left group is taken by value and extended, so the caller's own group stays as it was. A key
// present in both ends up with the value from the right, which makes the order of the operands
// matter.
EventParameters operator+(EventParameters first, const EventParameters& second)
{
    for (const auto& [key, value] : second)
        first[key] = value;
    return first;
}

data::CommonGameConfig& GameFacts::Config() const
{
    return The<data::CommonGameConfig>();
}

data::ILevelMapWrapper& GameFacts::Map() const
{
    return The<data::ILevelMapWrapper>();
}

data::ICommonSaveData& GameFacts::Common() const
{
    return The<data::ICommonSaveData>();
}

data::IDetectiveSaveData& GameFacts::Detective() const
{
    return The<data::IDetectiveSaveData>();
}

IBlockPuzzleUserData& GameFacts::MiniGame() const
{
    return The<IBlockPuzzleUserData>();
}

int GameFacts::TotalProgress() const
{
    return The<data::IProgressSaveData>().TotalMapProgress();
}

int GameFacts::DaysSinceFirstSession() const
{
    return (The<Clock>().UtcNow() - Common().FirstSessionDate()).Days();
}

std::string GameFacts::Placement(AdPlacementName placement) const
{
    return The<IInterstitialsParams>().GetPlacement(placement);
}

std::string GameFacts::GetLevelNumber(bool nextLevel) const
{
    // A chapter level, when there is one, decides the number by itself, and nextLevel plays no
    // part in it.
    if (const auto index = ChapterLevelIndex())
        return to_string(*index + 1);
    // Widened to 64 bits before the addition, so an index close to the int limit cannot overflow.
    // Index 4 gives "5", or "6" for the next level.
    return to_string(std::int64_t{Common().SelectedLevelIndex()} + (nextLevel ? 2 : 1));
}

// Finds the index of the block puzzle level that stands for the player's place in the chapters, or
// nothing when the ordinary selected index should be used.
std::optional<int> GameFacts::ChapterLevelIndex() const
{
    const auto& chapters = The<IBlockPuzzleParams>();
    // All three conditions have to hold: the chapters are on, the selected index is 0 and some
    // progress exists. A player with no progress at index 0 therefore gets the plain level number
    // 1.
    if (!chapters.Enabled() || Common().SelectedLevelIndex() != 0 || TotalProgress() < 1)
        return std::nullopt;
    const auto play = Common().GetBlockPuzzleSaveData().GetDataLastCompletedOrPlayLevel();
    if (!play)
        return std::nullopt;
    const int index = chapters.GetLevelIndexForPlay(play->StoryNumber, play->ChapterNumber, play->LevelsCompleted);
    // Past the end the map answers with a random level, whose number would mean nothing.
    if (!Map().HasLevelAt(Difficulty::BlockPuzzle, index))
        return index;
    // Inside the map, the level found is looked up again by its id, so the result is the index
    // that the map itself gives for that id.
    return Map().GetLevelIndex(Difficulty::BlockPuzzle, Map().GetLevelAt(Difficulty::BlockPuzzle, index).Id);
}

std::string GameFacts::GetSubLevelId(bool nextLevel) const
{
    const auto difficulty = Common().SelectedDifficulty();
    // Saturating, so asking for the level after the largest index stays in range instead of
    // overflowing.
    const int index = data::SaturatingAdd(Common().SelectedLevelIndex(), nextLevel ? 1 : 0);
    // This check has to precede GetLevelAt, which would otherwise supply the story of a random
    // level past the end. The event then carries an empty text.
    if (!Map().HasLevelAt(difficulty, index))
        return {};
    // The cut is made on the QString, before the conversion to UTF-8, so a story with non-ASCII
    // letters can take more than 100 bytes in the result.
    return Map().GetLevelAt(difficulty, index).StoryInEnglish(The<Localization>()).left(100).toStdString();
}

// Cases and Stories have names of their own here; another difficulty is reported by its NameOf
// text in lower case.
std::string GameFacts::GetLevelType(const std::string& levelId) const
{
    const auto difficulty = Map().GetLevelDifficulty(levelId);
    if (difficulty == Difficulty::Cases)
        return "case";
    if (difficulty != Difficulty::Stories)
        return QString::fromStdString(NameOf(difficulty)).toLower().toStdString();
    // For stories the type follows the picture of the selected level, not levelId: 0 is easy, 1 is
    // normal, and another index counts as hard.
    const int picture = The<IDetectiveStoriesParams>().GetPictureIndexBySelectedLevelIndex();
    return picture == 0 ? "event_easy" : picture == 1 ? "event_normal" : "event_hard";
}

// Counts by probing the localization for numbered clue terms until one is missing. The numbering
// has to start at 1 and have no gaps: with terms 1, 2 and 4 present the result is 2.
int GameFacts::GetCluesCount(const LevelData& level) const
{
    constexpr int MostClues = 999;
    int count = 0;
    // The limit is tested before the lookup, so the loop ends after 999 terms at the latest.
    while (count < MostClues && The<Localization>().HasTerm(level.Term("_CLUE_" + to_string(count + 1))))
        ++count;
    return count;
}

int GameFacts::GetExtraCluesCount(const std::string& levelId) const
{
    // The mode comes from the selected difficulty, not from the level's own, so the id has to
    // belong to the mode being played. A level without an entry counts as 0.
    const auto mode = data::GameModeResolver::GetModeByDifficulty(Common().SelectedDifficulty());
    const auto* extra = The<data::ILevelsSimplifier>().FindExtraClues(mode, levelId);
    return extra ? static_cast<int>(extra->extra_clues_value.size()) : 0;
}

int GameFacts::GetRestarts(const std::string& levelId) const
{
    return CountFor(Common().LevelRestarts(), levelId);
}

int GameFacts::GetReviveCount(const std::string& levelId) const
{
    return CountFor(Common().LevelRevives(), levelId);
}

int GameFacts::GetBoostersUsed(const std::string& levelId) const
{
    return CountFor(Common().BoostersUsed(), levelId);
}

// The first try counts as an attempt without being a restart: 2 restarts give "3", and a level
// with no stored count gives "1". The sum saturates at the limit.
std::string GameFacts::GetAttempts(const std::string& levelId) const
{
    return to_string(data::SaturatingAdd(GetRestarts(levelId), 1));
}

EventParameters GameFacts::Position() const
{
    return {{"level_number", GetLevelNumber()}, {"sublevel_id", GetSubLevelId()}};
}

EventParameters GameFacts::Sequence() const
{
    return {{"sequence", Config().LevelSequenceEnabled()}, {"sequence_type", "none"}};
}

// levelId serves only to find the difficulty; the next level itself is worked out from the
// selected one, so this has to be called before the selection moves on.
EventParameters GameFacts::NextOpenLevel(const std::string& levelId) const
{
    const auto difficulty = Map().GetLevelDifficulty(levelId);
    const int count = Map().LevelCount(difficulty);
    // In casual mode, progress that has reached the level count means nothing is left to open.
    // With 50 levels and a progress of 50, the number is "51" and the sublevel is empty. Missing
    // progress counts as 0.
    const bool finished = data::GameModeResolver::GetModeByDifficulty(difficulty) == GameMode::Casual &&
                          The<data::IProgressSaveData>().MapProgress().value_or(difficulty, 0) >= count;
    return {{"level_open_number", finished ? to_string(count + 1) : GetLevelNumber(true)},
            {"level_open_sublvlid", finished ? "" : GetSubLevelId(true)}};
}

EventParameters GameFacts::LevelCounts() const
{
    // A difficulty without an entry is sent as 0, so the four keys are present for a new player
    // too.
    const auto& progress = The<data::IProgressSaveData>().MapProgress();
    return {{"levels_easy_count", progress.value_or(Difficulty::Easy, 0)},
            {"levels_medium_count", progress.value_or(Difficulty::Normal, 0)},
            {"levels_hard_count", progress.value_or(Difficulty::Hard, 0)},
            {"levels_insane_count", progress.value_or(Difficulty::Insane, 0)}};
}

EventParameters GameFacts::RewardPack(const std::string& levelId, int packId) const
{
    const auto pack = The<ILevelUpRewardPacks>().GetPackBoosters(packId);
    // The keys have their own vocabulary: "glass" carries the RevealCell amount and "check" the
    // ClearMistakes amount.
    return {{"level_number", GetLevelNumber()},
            {"level_type", GetLevelType(levelId)},
            {"glass", pack.RevealCell},
            {"check", pack.ClearMistakes},
            {"skip", pack.Skip}};
}

EventParameters GameFacts::StoryEvent(int id) const
{
    return {{"event_id", The<IDetectiveStoriesParams>().GetEventIdText(id)}};
}

EventParameters GameFacts::Season() const
{
    return {{"event_id", The<ICasesParams>().GetCurrentSeasonEventId()}};
}

EventParameters GameFacts::SeasonStartPopup() const
{
    return Season() + EventParameters{{"show_count", The<data::ICasesSaveData>().ShowCountStartPopup()}};
}

EventParameters GameFacts::CompletedChapter() const
{
    return {{"chapter_number", CaseChapterNumber()},
            {"season_parent_id", to_string(The<ICasesParams>().CurrentSeasonId())}};
}

int GameFacts::CompletedCaseLevels(std::optional<int> seasonId) const
{
    // value_or evaluates its argument in either case, so ICasesParams is resolved even when a
    // season is passed in.
    return The<data::ICasesSaveData>().GetAmountCompletedLevelsInSeason(
        seasonId.value_or(The<ICasesParams>().CurrentSeasonId()));
}

// Does not check the mode, unlike CaseLevel: the type is fixed, and an id outside the current
// season still yields a group, with "doesnt exist" and "0" in it.
EventParameters GameFacts::CaseStory(const std::string& levelId) const
{
    return Season() + EventParameters{{"level_type", "case"},
                                      {"chapter_id", CaseChapterId(levelId)},
                                      {"cs_level_number", CaseLevelNumber(levelId)}};
}

EventParameters GameFacts::CaseLevel(const std::string& levelId) const
{
    // Joining an empty group changes nothing, which lets level events add this one without testing
    // the mode themselves.
    if (Map().GetLevelDifficulty(levelId) != Difficulty::Cases)
        return {};
    return {{"cs_chapter_id", CaseChapterId(levelId)},
            {"cs_chapter_number", CaseChapterNumber()},
            {"cs_season_parent_id", to_string(The<ICasesParams>().CurrentSeasonId())},
            {"cs_level_number", CaseLevelNumber(levelId)}};
}

// Searches the whole current season and takes the first chapter whose sequence holds the level,
// whether or not it is the current chapter.
std::string GameFacts::CaseChapterId(const std::string& levelId) const
{
    const auto& cases = The<ICasesParams>();
    for (const auto& chapter : cases.GetSeasonOutline(cases.CurrentSeasonId())) {
        if (std::ranges::count(chapter.task_sequence, levelId) > 0)
            return to_string(chapter.chapter_id);
    }
    return "doesnt exist";
}

std::string GameFacts::CaseChapterNumber() const
{
    const auto& cases = The<ICasesParams>();
    // The chapter level is stored from 0 and reported from 1: a stored 2 gives "3_" followed by
    // the side.
    return fmt::format("{}_{}", cases.CurrentChapterLevel() + 1, cases.CurrentChapterSide());
}

std::string GameFacts::CaseLevelNumber(const std::string& levelId) const
{
    const auto& cases = The<ICasesParams>();
    for (const auto& chapter : cases.GetSeasonOutline(cases.CurrentSeasonId())) {
        const auto found = std::ranges::find(chapter.task_sequence, levelId);
        // Only the current chapter counts, and the position is reported from 1, so its third task
        // gives "3". A level of another chapter falls through to "0", although CaseChapterId can
        // still name its chapter.
        if (chapter.chapter_id == cases.CurrentChapterId() && found != chapter.task_sequence.end())
            return to_string(found - chapter.task_sequence.begin() + 1);
    }
    return "0";
}

bool GameFacts::InChapterMode() const
{
    return Common().GameCustomMode() == GameCustomMode::ROVOV_IRIDU;
}

EventParameters GameFacts::OpenChapter() const
{
    const auto& record = Common().GetBlockPuzzleSaveData();
    return {{"storie", record.GetLastOpenedCumulativeStorieNumber()}, {"chapter", record.GetLastOpenedChapterNumber()}};
}

EventParameters GameFacts::Coins() const
{
    if (!The<IShopParams>().Enabled())
        return {};
    return {{"coins_balance", Common().GetShopSaveData().UserCoins}};
}

EventParameters GameFacts::FinishedLevels(std::optional<int> seasonId) const
{
    // The sum is made in 64 bits so that two large counts cannot overflow before SaturatingAdd
    // brings in the total. A progress of 40 with 5 case levels and 3 story levels gives 48.
    const auto inModes =
        std::int64_t{CompletedCaseLevels(seasonId)} + The<IDetectiveStoriesParams>().GetCompletedLevels();
    EventParameters finished{{"last_level_finished_number", data::SaturatingAdd(TotalProgress(), inModes)}};
    if (The<IBlockPuzzleParams>().Enabled())
        finished["last_tessaly_finished_number"] = Common().GetBlockPuzzleSaveData().TotalLevelsCompleted;
    return finished;
}

EventParameters GameFacts::Purchase(const Product* product) const
{
    // A null product is accepted: price, currency and product id then hold an empty EventValue,
    // while the screen name and quantity are still filled in.
    const auto field = [product](std::string Product::*text) { return product ? product->*text : EventValue(); };
    return {{"price", field(&Product::LocalizedPriceText)},
            {"currency", field(&Product::IsoCurrencyCode)},
            {"screen_name", The<framework::ScreenNavigationService>().GameScene()},
            {"product_id", field(&Product::Id)},
            {"quantity", "1"}};
}

// Reports the showings both as a sum and split by version. Counts of 2 for "A" and 3 for "B" give
// 5 and "A=2_B=3"; with no records the result is 0 and an empty text.
EventParameters GameFacts::UpdatePopup() const
{
    int total = 0;
    std::vector<std::string> byVersion;
    for (const auto& [version, count] : Common().ShowCountUpdatePopup()) {
        data::Increase(total, count);
        byVersion.push_back(fmt::format("{}={}", version, count));
    }
    return {{"show_count", total}, {"show_count_by_version", fmt::to_string(fmt::join(byVersion, "_"))}};
}

}
