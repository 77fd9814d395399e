#include "blockpuzzle/chapters/ChapterProgress.h"

#include "blockpuzzle/chapters/BlockPuzzleParams.h"
#include "blockpuzzle/persistence/BlockPuzzleUserData.h"
#include "data/saves/ICommonSaveData.h"

namespace blockpuzzle {

namespace {

bool CostsKeys(const data::BlockPuzzleStorieData& story)
{
    return std::ranges::any_of(story.chapters, &data::BlockPuzzleChapterData::keys);
}

}

bool ChapterProgress::UpdateStories()
{
    // A damaged record may hold billions of keys. What is left of them is spent at the next refresh.
    constexpr int MostNewStories = 20;
    int spent = 0;
    int added = 0;
    do
        spent += _common.GetBlockPuzzleSaveData().TrySpendKeys(Keys() - spent);
    while (added++ < MostNewStories && TryAddCustomStory());

    _common.Save();
    _userData.TryUseKeys(spent);
    return spent > 0;
}

int ChapterProgress::ShownStoryCount() const
{
    const auto& map = _common.GetBlockPuzzleSaveData().Map;
    const auto count = static_cast<int>(map.size());
    if (count < 2 || map.back().IsDefault)
        return count;
    const auto& before = map[count - 2].Chapters;
    const bool hidden = !before.empty() && before.back().Status == contracts::BlockPuzzleChapterState::NotEnoughKeys;
    return hidden ? count - 1 : count;
}

int ChapterProgress::Keys() const
{
    return static_cast<int>(std::min<std::uint64_t>(_userData.Keys(), std::numeric_limits<int>::max()));
}

bool ChapterProgress::TryAddCustomStory()
{
    auto& record = _common.GetBlockPuzzleSaveData();
    // Were every chapter free, each reserve story would show at once and call for the next.
    const auto priced = std::ranges::find_if(_params.Stories(), CostsKeys);
    if (priced == _params.Stories().end() || ShownStoryCount() < std::ssize(record.Map))
        return false;
    const auto* drawn = _params.GetStoryDataByNumber(record.GenerateNewCustomStoryNumber(_random));
    record.AddStory(drawn ? *drawn : *priced, false);
    return true;
}

}
