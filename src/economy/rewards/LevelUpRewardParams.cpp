/*
 * Chooses reward packs by weight or id and decides from completed levels when they are on offer.
 * The shared template works on _settings, which each class's Load replaces from its own
 * configuration, so Load comes before the queries. GetPackId draws an id, and GetPackById turns it
 * into the pack.
 */
#include "economy/rewards/LevelUpRewardParams.h"

#include "data/saves/ILevelsSaveData.h"
#include "economy/ReadOrPackaged.h"
#include "platform/Random.h"

#include <algorithm>

namespace economy {

using namespace platform;

template <class Interface, class Pack>
bool RewardPacks<Interface, Pack>::CanShowWinScreen() const
{
    return _settings.Enabled && !_settings.Packs.empty() && GetTotalCompletedLevels() >= _settings.StartLevel;
}

template <class Interface, class Pack>
int RewardPacks<Interface, Pack>::GetPackId()
{
    // 64 bits, so that adding up int weights does not overflow.
    std::int64_t total = 0;
    for (const auto& pack : _settings.Packs)
        total += pack.Weight;
    if (total <= 0) {
        Log::Error("Unknown pack id in {} with random weight = {}", _name, total);
        return FirstPack().Id;
    }

    // Each pack takes its weight off the draw, and the one that brings it to 0 or below wins. With
    // weights 1 and 3, a draw of 1 picks the first pack and 2 to 4 the second. As the draw is at
    // most the total, the search finds a pack before the end and its result can be dereferenced.
    auto remaining = _random.Range64(1, total + 1);
    return std::ranges::find_if(_settings.Packs, [&](const Pack& pack) { return (remaining -= pack.Weight) <= 0; })->Id;
}

template <class Interface, class Pack>
Pack RewardPacks<Interface, Pack>::GetPackById(int id) const
{
    if (const auto pack = std::ranges::find(_settings.Packs, id, &Pack::Id); pack != _settings.Packs.end())
        return *pack;
    Log::Error("Unknown pack id in {} with id = {}", _name, id);
    return FirstPack();
}

template <class Interface, class Pack>
int RewardPacks<Interface, Pack>::GetTotalCompletedLevels() const
{
    using enum contracts::Difficulty;
    int total = 0;
    for (const auto difficulty : {Easy, Normal, Hard, Insane, Stories, Cases})
        total += _levels->GetCountCompletedLevels(difficulty);
    return total;
}

// The member templates are defined in this source, so each pair in use has to be instantiated here
// for other sources to link.
template class RewardPacks<ILevelUpRewardParams, LevelUpRewardPack>;
template class RewardPacks<IBlockPuzzleLevelUpRewardParams, BlockPuzzleLevelUpRewardPack>;

LevelUpRewardParams::LevelUpRewardParams(Lazy<data::ILevelsSaveData> levels, Random& random)
    : RewardPacks("LevelUpReward", levels, random)
{}

void LevelUpRewardParams::Load(const std::string& json)
{
    _settings = ReadOverPackaged<Settings>(json, PackagedPath);
}

bool LevelUpRewardParams::NeedWatchAdsForRewards() const
{
    return GetTotalCompletedLevels() >= _settings.MinRewardedLevel;
}

contracts::PackBoosters LevelUpRewardParams::GetPackBoosters(int packId) const
{
    // An unknown id yields the boosters of the first pack; the coins are not part of this result.
    const auto pack = GetPackById(packId);
    return {pack.Booster_1, pack.Booster_2, pack.Skip};
}

BlockPuzzleLevelUpRewardParams::BlockPuzzleLevelUpRewardParams(Lazy<data::ILevelsSaveData> levels, Random& random)
    : RewardPacks("BlockPuzzle LevelUpReward", levels, random)
{}

void BlockPuzzleLevelUpRewardParams::Load(const std::string& json)
{
    _settings = ReadOverPackaged<Settings>(json, PackagedPath);
}

}
