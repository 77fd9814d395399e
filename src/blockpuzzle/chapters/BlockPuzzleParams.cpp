/*
 * Reads the chapter catalogue from JSON and works out whether this install plays chapters. Load
 * parses and checks the text, merges its stories into the save record, settles the lasting choice
 * for the install and saves at the end. The lookups below work on the stories of the last
 * catalogue that could be read.
 */
#include "blockpuzzle/chapters/BlockPuzzleParams.h"

#include "data/saves/ICommonSaveData.h"
#include "data/saves/Records.h"
#include "platform/Json.h"
#include "services/analytics/acquisition/UAEventsController.h"

namespace blockpuzzle {

using namespace platform;
using data::BlockPuzzleStorieData;

namespace {

struct Catalogue {
    // Optional so that a missing field can be told from false; ReadCatalogue refuses a text
    // without it.
    std::optional<bool> Enabled;
    std::vector<BlockPuzzleStorieData> Stories;

    void Describe(auto& field)
    {
        field("enabled", Enabled);
        field("stories", Stories);
    }
};

Catalogue ReadCatalogue(const std::string& text)
{
    auto catalogue = json::Read<Catalogue>(text);
    if (!catalogue.Enabled)
        throw json::Error("It does not say whether chapters are enabled");
    const auto isFaulty = [](const auto& chapter) { return chapter.keys < 0 || chapter.levels < 0; };
    for (const auto& story : catalogue.Stories) {
        // One faulty story refuses the whole catalogue, so Load never takes over half of it.
        if (story.chapters.empty() || std::ranges::any_of(story.chapters, isFaulty))
            throw json::Error(fmt::format("Story {} has no chapters, or a negative count", story.number));
    }
    return catalogue;
}

}

void BlockPuzzleParams::Load(const std::string& json)
{
    // Comes before parsing, so an unreadable text still counts as loaded.
    DoLoaded();
    try {
        // Map has to be looked at here, before TryCreateStoriesFromJson adds stories and makes it
        // non-empty for everyone.
        auto catalogue = ReadCatalogue(json);
        // A player who has begun the chapters keeps them.
        _enabled = *catalogue.Enabled || !_common->GetBlockPuzzleSaveData().Map.empty();
        _stories = std::move(catalogue.Stories);
    } catch (const json::Error& error) {
        Log::Error("The chapter catalogue cannot be read: {}", error.what());
        return;
    }
    TryCreateStoriesFromJson();
    TryDisableForUser();
    _enabled = _enabled && !_stories.empty();
    _common->Save();
}

void BlockPuzzleParams::TryCreateStoriesFromJson()
{
    auto& record = _common->GetBlockPuzzleSaveData();
    for (const auto& story : _stories) {
        if (record.IsExistsStory(story.number)) {
            record.UpdateStory(story);
        } else {
            Log::Info("-bp Add story from json: {}", story.number);
            record.AddStory(story, true);
        }
    }
    record.UpdateStoriesStates();
}

void BlockPuzzleParams::TryDisableForUser()
{
    auto& record = _common->GetBlockPuzzleSaveData();
    // The exchange lets this be decided once; later loads keep the stored Disabled, whatever the
    // session count or catalogue says by then.
    if (!std::exchange(record.SettedDisabledStatus, true))
        record.Disabled = _acquisition->Data().m_sessionsCount > 1 || !_enabled;
    _enabled = _enabled && !record.Disabled;
}

const BlockPuzzleStorieData* BlockPuzzleParams::GetStoryDataByNumber(int number) const
{
    const auto found = std::ranges::find(_stories, number, &BlockPuzzleStorieData::number);
    return found != _stories.end() ? &*found : nullptr;
}

int BlockPuzzleParams::GetLevelIndexForPlay(int storyNumber, int chapterNumber, int levelsCompleted) const
{
    int index = levelsCompleted;
    for (const auto& story : _stories) {
        for (int number = 1; const auto& chapter : story.chapters) {
            // The number only advances inside the wanted story. If story 1 has chapters of 3 and 4
            // levels, chapter 1 of story 2 with 2 levels completed gives 2 + 3 + 4 = 9.
            if (story.number == storyNumber && number++ == chapterNumber)
                return index;
            data::Increase(index, chapter.levels);
        }
    }
    return 0;
}

}
