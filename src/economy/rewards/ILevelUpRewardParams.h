#pragma once

#include "economy/rewards/LevelUpRewardPack.h"

#include <string>

namespace economy {

/// A configured list of reward packs, and when it is on offer.
template <class Pack>
class IRewardPacks {
public:
    virtual ~IRewardPacks() = default;

    /// An unreadable text is logged and gives way to the packaged one.
    virtual void Load(const std::string& json) = 0;
    /// Never without packs.
    virtual bool CanShowWinScreen() const = 0;
    /// Draws a pack by weight.
    virtual int GetPackId() = 0;
    /// The first pack for an unknown id.
    virtual Pack GetPackById(int id) const = 0;
};

/// The packs that follow a won puzzle.
class ILevelUpRewardParams : public IRewardPacks<LevelUpRewardPack> {
public:
    static constexpr auto PackagedPath = "config/level_up_reward.json";

    virtual bool NeedWatchAdsForRewards() const = 0;
};

/// The extras that follow a run of the block puzzle.
class IBlockPuzzleLevelUpRewardParams : public IRewardPacks<BlockPuzzleLevelUpRewardPack> {
public:
    static constexpr auto PackagedPath = "config/level_up_reward_block_puzzle.json";
};

}
