#pragma once

#include "data/saves/BlockPuzzleSaveData.h"

namespace data {
class ICommonSaveData;
}

namespace blockpuzzle {

class BlockPuzzleParams;
class BlockPuzzleUserData;

/// Spends the player's keys on chapters, and keeps one repeat story in reserve so that they never run out.
class ChapterProgress {
public:
    ChapterProgress(const BlockPuzzleParams& params, data::ICommonSaveData& common, BlockPuzzleUserData& userData,
                    platform::Random& random)
        : _params(params), _common(common), _userData(userData), _random(random)
    {}

    /// Returns whether keys were spent.
    bool UpdateStories();
    /// The reserve story shows once the last chapter before it is bought.
    int ShownStoryCount() const;
    int Keys() const;

private:
    bool TryAddCustomStory();

    const BlockPuzzleParams& _params;
    data::ICommonSaveData& _common;
    BlockPuzzleUserData& _userData;
    platform::Random& _random;
};

}
