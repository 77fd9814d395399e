/*
 * Keeps two lists of reward packs with the rules for offering them, one list for each final class.
 * The shared template holds the settings and answers which pack is current and whether its screen
 * may show, while each final class has its own Load. Until settings are loaded, offers are
 * disabled and the list is empty.
 */
#pragma once

#include "contracts/ILevelUpRewardPacks.h"
#include "economy/rewards/ILevelUpRewardParams.h"
#include "platform/Container.h"

namespace platform {
class Random;
}

namespace data {
class ILevelsSaveData;
}

namespace economy {

/// The rules that both lists of packs share.
template <class Interface, class Pack>
class RewardPacks : public Interface {
public:
    bool CanShowWinScreen() const override;
    int GetPackId() override;
    Pack GetPackById(int id) const override;

protected:
    struct Settings {
        void Describe(auto& field)
        {
            field("enabled", Enabled);
            field("start_level", StartLevel);
            field("min_rewarded_level", MinRewardedLevel);
            field("rewards", Packs);
        }

        bool Enabled = false;
        int StartLevel = 0;
        int MinRewardedLevel = 0;
        std::vector<Pack> Packs;
    };

    RewardPacks(const char* name, platform::Lazy<data::ILevelsSaveData> levels, platform::Random& random)
        : _name(name), _levels(levels), _random(random)
    {}

    int GetTotalCompletedLevels() const;

    Settings _settings;

private:
    // Gives a default-made pack when the list is empty, because calling front() on an empty vector
    // is undefined behaviour.
    Pack FirstPack() const { return _settings.Packs.empty() ? Pack{} : _settings.Packs.front(); }

    // Only the pointer is kept, so the text must outlive this object, as a string literal does.
    const char* _name;
    platform::Lazy<data::ILevelsSaveData> _levels;
    platform::Random& _random;
};

// Also implements the contracts interface, so code that knows only the contracts can ask for a
// pack's boosters by ID.
class LevelUpRewardParams final : public RewardPacks<ILevelUpRewardParams, LevelUpRewardPack>,
                                  public contracts::ILevelUpRewardPacks {
public:
    LevelUpRewardParams(platform::Lazy<data::ILevelsSaveData> levels, platform::Random& random);

    void Load(const std::string& json) override;
    bool NeedWatchAdsForRewards() const override;
    contracts::PackBoosters GetPackBoosters(int packId) const override;
};

class BlockPuzzleLevelUpRewardParams final
    : public RewardPacks<IBlockPuzzleLevelUpRewardParams, BlockPuzzleLevelUpRewardPack> {
public:
    BlockPuzzleLevelUpRewardParams(platform::Lazy<data::ILevelsSaveData> levels, platform::Random& random);

    void Load(const std::string& json) override;
};

}
