#pragma once

#include "contracts/IBlockPuzzleParams.h"
#include "data/saves/BlockPuzzleSaveData.h"
#include "platform/Container.h"

namespace services {
class UAEventsController;
}

namespace data {
class ICommonSaveData;
}

namespace blockpuzzle {

/// The catalogue of picture stories, and whether this install plays them.
class BlockPuzzleParams final : public contracts::IBlockPuzzleParams {
public:
    BlockPuzzleParams(platform::Lazy<data::ICommonSaveData> common,
                      platform::Lazy<services::UAEventsController> acquisition)
        : _common(common), _acquisition(acquisition)
    {}

    /// An unreadable text leaves chapters off for this run and decides nothing for good.
    void Load(const std::string& json);
    void DoLoaded() { _loaded = true; }

    bool Loaded() const { return _loaded; }
    bool Enabled() const override { return _enabled; }
    const std::vector<data::BlockPuzzleStorieData>& Stories() const { return _stories; }
    /// Null when the catalogue has no such story.
    const data::BlockPuzzleStorieData* GetStoryDataByNumber(int number) const;
    int GetLevelIndexForPlay(int storyNumber, int chapterNumber, int levelsCompleted) const override;

    /// Load the packaged catalogue, not the remote one.
    bool Local = false;

private:
    void TryCreateStoriesFromJson();
    /// Chapters are for installs that are offered them in their first session, and then for good.
    void TryDisableForUser();

    platform::Lazy<data::ICommonSaveData> _common;
    platform::Lazy<services::UAEventsController> _acquisition;
    std::vector<data::BlockPuzzleStorieData> _stories;
    bool _enabled = false;
    bool _loaded = false;
};

}
