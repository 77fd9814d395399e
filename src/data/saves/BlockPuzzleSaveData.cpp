/*
 * Runs the block puzzle's record of stories and chapters, which are treated as one long line in
 * map order. A chapter goes from NotEnoughKeys to Bought when paid for, to Opened when the one
 * before it is completed, and to Completed when its levels are done; it may skip steps. AddStory
 * and UpdateStory bring in the catalogue, TrySpendKeys buys, and CompleteLevel advances play. The
 * queries search the line for the first or last chapter in a given state.
 */
#include "data/saves/BlockPuzzleSaveData.h"

#include "data/saves/Records.h"
#include "platform/Log.h"
#include "platform/Random.h"

#include <ranges>

namespace data {

using enum BlockPuzzleChapterState;

namespace {

using Chapter = BlockPuzzleSaveChapterData;
using Stories = std::vector<BlockPuzzleSaveStoryData>;

// Indices into the map and into the story's chapters, from 0; -1 means that nothing was found.
struct Position {
    int Story = -1;
    int Chapter = -1;
};

auto InMapOrder(auto& map)
{
    // The view refers to the stored chapters rather than copies, so changes made through it reach
    // the map.
    return map | std::views::transform(&BlockPuzzleSaveStoryData::Chapters) | std::views::join;
}

std::vector<Position> PositionsOf(const Stories& map, BlockPuzzleChapterState state)
{
    std::vector<Position> positions;
    for (int story = 0; story < std::ssize(map); ++story) {
        for (int chapter = 0; chapter < std::ssize(map[story].Chapters); ++chapter) {
            if (map[story].Chapters[chapter].Status == state)
                positions.push_back({story, chapter});
        }
    }
    return positions;
}

Position First(const Stories& map, BlockPuzzleChapterState state)
{
    const auto positions = PositionsOf(map, state);
    return positions.empty() ? Position() : positions.front();
}

Position OpenedOrLastCompleted(const Stories& map)
{
    const auto opened = First(map, Opened);
    const auto completed = PositionsOf(map, Completed);
    // With chapters Completed, Completed, NotEnoughKeys this gives the second; with none opened or
    // completed it gives (-1, -1).
    return opened.Story >= 0 || completed.empty() ? opened : completed.back();
}

std::optional<BlockPuzzlePlayData> PlayDataAt(const Stories& map, Position position)
{
    // Covers the position for "not found" before it is used as an index.
    if (position.Story < 0)
        return std::nullopt;
    const auto& story = map[position.Story];
    const auto& chapter = story.Chapters[position.Chapter];
    return BlockPuzzlePlayData{story.Number, chapter.Number, chapter.LevelsCompleted};
}

bool IsFull(const Chapter& chapter)
{
    return chapter.LevelsCompleted >= chapter.LevelsTotal;
}

/// The state of a chapter that has been paid for, given that of the one before.
BlockPuzzleChapterState PaidState(const Chapter& chapter, BlockPuzzleChapterState before)
{
    if (before != Completed)
        return Bought;
    // A chapter may already be full when it is paid for, because UpdateStoriesStates can carry
    // levels into a locked one.
    return IsFull(chapter) ? Completed : Opened;
}

/// The first story's chapters carry the hints for new players.
const Chapter* OpeningChapter(const Stories& map, std::size_t index)
{
    return !map.empty() && index < map.front().Chapters.size() ? &map.front().Chapters[index] : nullptr;
}

/// A completed chapter stays so when a later catalogue lengthens it.
bool IsCompleted(const Chapter* chapter)
{
    return chapter && (chapter->Status == Completed || IsFull(*chapter));
}

bool IsOpened(const Chapter* chapter)
{
    return chapter && chapter->Status == Opened;
}

}

bool BlockPuzzleSaveData::IsExistsStory(int number) const
{
    return std::ranges::count(Map, number, &BlockPuzzleSaveStoryData::Number) > 0;
}

void BlockPuzzleSaveData::AddStory(const BlockPuzzleStorieData& story, bool isDefault)
{
    platform::Log::Info("-bp Add story to map: {}, default - {}", story.number, isDefault ? "True" : "False");
    const auto* last = GetLastChapter();
    // The status is copied before the map grows, since growth may move the stories and leave the
    // pointer invalid. An empty map counts as completed, so a free first chapter opens at once.
    auto before = last ? last->Status : Completed;
    auto& chapters = Map.emplace_back(BlockPuzzleSaveStoryData{story.number, {}, isDefault}).Chapters;
    for (const auto& source : story.chapters) {
        Chapter chapter{
            .Number = static_cast<int>(chapters.size()) + 1, .LevelsTotal = source.levels, .KeysNeed = source.keys};
        // A free chapter behind a locked one stays locked too, which keeps purchases in order;
        // TrySpendKeys later takes it for 0 keys.
        if (source.keys == 0 && before != NotEnoughKeys)
            chapter.Status = PaidState(chapter, before);
        before = chapter.Status;
        chapters.push_back(chapter);
    }
}

// Every stored story with this number is updated, repeats included. States and completed levels
// are left alone, so UpdateStoriesStates has to follow for them to match the new lengths.
void BlockPuzzleSaveData::UpdateStory(const BlockPuzzleStorieData& story)
{
    for (auto& stored : Map) {
        if (stored.Number != story.number)
            continue;
        // Only chapters present on both sides are touched, so additional catalogue chapters are
        // not added here.
        for (std::size_t i = 0; i < std::min(stored.Chapters.size(), story.chapters.size()); ++i) {
            stored.Chapters[i].KeysNeed = story.chapters[i].keys;
            stored.Chapters[i].LevelsTotal = story.chapters[i].levels;
        }
    }
}

void BlockPuzzleSaveData::UpdateStoriesStates()
{
    std::int64_t carry = 0;
    bool afterCompleted = false;
    for (auto& chapter : InMapOrder(Map)) {
        // The carry is taken and reset in one step, so a chapter that is not full passes nothing
        // on.
        Increase(chapter.LevelsCompleted, std::exchange(carry, 0));
        // Opening comes before the test for fullness, so a bought chapter that the carry fills can
        // be completed in the same pass.
        if (afterCompleted && chapter.Status == Bought)
            chapter.Status = Opened;
        if (IsFull(chapter)) {
            // A chapter with 12 levels done whose length is now 10 keeps 10 and passes 2 to the
            // next. What is left after the last chapter is dropped.
            carry = std::int64_t{chapter.LevelsCompleted} - chapter.LevelsTotal;
            chapter.LevelsCompleted = chapter.LevelsTotal;
            if (chapter.Status == Opened)
                chapter.Status = Completed;
        }
        afterCompleted = chapter.Status == Completed;
    }
}

// Walks the chapters in order and pays for each locked one. With 5 keys and prices 2, 2 and 3 it
// buys two, returns 4 and leaves the third locked.
int BlockPuzzleSaveData::TrySpendKeys(int keys)
{
    int spent = 0;
    auto before = Completed;
    for (auto& chapter : InMapOrder(Map)) {
        if (chapter.Status == NotEnoughKeys) {
            // Stops at the first chapter that is too dear, even if a later one would be
            // affordable. The wider type keeps the subtraction from overflowing.
            if (chapter.KeysNeed > std::int64_t{keys} - spent)
                break;
            Increase(spent, chapter.KeysNeed);
            chapter.Status = PaidState(chapter, before);
        }
        // Taken after the purchase, so the next chapter sees the new state.
        before = chapter.Status;
    }
    return spent;
}

// Adds up prices as TrySpendKeys does but changes nothing. Behind a chapter still being played, a
// purchase would only become Bought, so the answer is false however many keys there are.
bool BlockPuzzleSaveData::CanOpenNewChapter(int keys) const
{
    std::int64_t left = keys;
    auto before = Completed;
    for (const auto& chapter : InMapOrder(Map)) {
        if (chapter.Status == NotEnoughKeys) {
            left -= chapter.KeysNeed;
            if (left < 0)
                return false;
            if (PaidState(chapter, before) == Opened)
                return true;
        }
        before = chapter.Status;
    }
    return false;
}

void BlockPuzzleSaveData::CompleteLevel()
{
    auto chapters = InMapOrder(Map);
    auto chapter = std::ranges::find(chapters, Opened, &Chapter::Status);
    // Without an opened chapter the level is not counted.
    if (chapter == chapters.end())
        return;
    Increase(chapter->LevelsCompleted);
    if (!IsFull(*chapter))
        return;
    chapter->Status = Completed;
    // A next chapter that is still locked stays so until keys buy it.
    if (++chapter != chapters.end() && chapter->Status == Bought)
        chapter->Status = Opened;
}

void BlockPuzzleSaveData::CompleteCurrentChapter()
{
    for (auto& chapter : InMapOrder(Map)) {
        // The first unfinished chapter is taken whatever its state, so a locked one is completed
        // without keys.
        if (chapter.Status != Completed) {
            chapter.Status = Completed;
            chapter.LevelsCompleted = chapter.LevelsTotal;
            return;
        }
    }
}

std::optional<BlockPuzzlePlayData> BlockPuzzleSaveData::GetDataForPlayLevel() const
{
    return PlayDataAt(Map, First(Map, Opened));
}

std::optional<BlockPuzzlePlayData> BlockPuzzleSaveData::GetDataLastCompletedOrPlayLevel() const
{
    return PlayDataAt(Map, OpenedOrLastCompleted(Map));
}

int BlockPuzzleSaveData::LevelsCompleted() const
{
    int total = 0;
    for (const auto& chapter : InMapOrder(Map))
        Increase(total, chapter.LevelsCompleted);
    return total;
}

int BlockPuzzleSaveData::GetLastOpenedCumulativeStorieNumber() const
{
    // This is the place in the map, not the story's Number, so repeated stories count as well.
    return OpenedOrLastCompleted(Map).Story + 1;
}

int BlockPuzzleSaveData::GetLastOpenedChapterNumber() const
{
    return OpenedOrLastCompleted(Map).Chapter + 1;
}

std::pair<int, int> BlockPuzzleSaveData::GetNearChapterWithKeys() const
{
    const auto position = First(Map, NotEnoughKeys);
    return {position.Story, position.Chapter};
}

// Gives the earliest of the first story with a locked chapter, the first with an opened one, and
// the last story. With four stories, a locked chapter in index 3 and an opened one in index 1, the
// result is 1. An empty map gives -1.
int BlockPuzzleSaveData::GetAvailableStoryIndex() const
{
    int index = static_cast<int>(Map.size()) - 1;
    for (const auto state : {NotEnoughKeys, Opened}) {
        if (const int story = First(Map, state).Story; story >= 0)
            index = std::min(index, story);
    }
    return index;
}

int BlockPuzzleSaveData::GenerateNewCustomStoryNumber(platform::Random& random) const
{
    if (Map.empty())
        return 0;
    std::vector<int> candidates;
    // Only the leading run of default stories is considered. For stories 1, 2, 3 and a repeat of
    // 2, the candidates are 1 and 3.
    for (const auto& story : Map | std::views::take_while(&BlockPuzzleSaveStoryData::IsDefault)) {
        if (story.Number != Map.back().Number)
            candidates.push_back(story.Number);
    }
    return candidates.empty() ? Map.front().Number : candidates[random.Range(0, static_cast<int>(candidates.size()))];
}

// Null when the map has no chapters. The pointer leads into the map, so adding a story may
// invalidate it.
const Chapter* BlockPuzzleSaveData::GetLastChapter() const
{
    const Chapter* last = nullptr;
    for (const auto& chapter : InMapOrder(Map))
        last = &chapter;
    return last;
}

bool BlockPuzzleSaveData::IsCompletedFirstChapter() const
{
    return IsCompleted(OpeningChapter(Map, 0));
}

bool BlockPuzzleSaveData::IsCompletedSecondChapter() const
{
    return IsCompleted(OpeningChapter(Map, 1));
}

bool BlockPuzzleSaveData::CanShowTutorialSecondChapter() const
{
    // The hints come in sequence: the first must have been shown, this one not yet, and the second
    // chapter must be open for play.
    return TutorialFirstChapterShowed && !TutorialSecondChapterShowed && IsCompletedFirstChapter() &&
           IsOpened(OpeningChapter(Map, 1));
}

bool BlockPuzzleSaveData::CanShowTutorialThirdChapter() const
{
    return TutorialFirstChapterShowed && TutorialSecondChapterShowed && !TutorialThirdChapterShowed &&
           IsCompletedFirstChapter() && IsCompletedSecondChapter() && IsOpened(OpeningChapter(Map, 2));
}

}
