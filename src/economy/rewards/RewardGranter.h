#pragma once

#include "economy/rewards/LevelUpRewardPack.h"
#include "platform/Container.h"

namespace contracts {
class IBlockPuzzleUserData;
}

namespace data {
class ICommonSaveData;
class IHintSaveData;
}

namespace economy {

/// Grants and saves rewards. It is a service because a video may pay after its screen is gone.
class RewardGranter {
public:
    RewardGranter(data::ICommonSaveData& common, data::IHintSaveData& hints,
                  platform::Lazy<contracts::IBlockPuzzleUserData> blockPuzzle)
        : _common(common), _hints(hints), _blockPuzzle(blockPuzzle)
    {}

    void CollectBonuses(const LevelUpRewardPack& pack);
    void CollectExtra(int keys, int coins);

private:
    void AddCoinsAndSave(int coins);

    data::ICommonSaveData& _common;
    data::IHintSaveData& _hints;
    platform::Lazy<contracts::IBlockPuzzleUserData> _blockPuzzle;
};

}
