/*
 * Pays out rewards, with boosters or keys first and coins after them. Amounts of 0 or less are
 * skipped, and both public methods finish in AddCoinsAndSave.
 */
#include "economy/rewards/RewardGranter.h"

#include "contracts/IBlockPuzzleUserData.h"
#include "data/saves/ICommonSaveData.h"
#include "data/saves/IHintSaveData.h"

namespace economy {

void RewardGranter::CollectBonuses(const LevelUpRewardPack& pack)
{
    using enum contracts::BoosterType;
    for (const auto& [booster, count] :
         {std::pair{RevealCell, pack.Booster_1}, {ClearMistakes, pack.Booster_2}, {Skip, pack.Skip}}) {
        if (count > 0)
            _hints.GrantHints(booster, count, true);
    }
    AddCoinsAndSave(pack.Coins);
}

void RewardGranter::CollectExtra(int keys, int coins)
{
    if (keys > 0)
        _blockPuzzle->GrantKeys(keys);
    AddCoinsAndSave(coins);
}

void RewardGranter::AddCoinsAndSave(int coins)
{
    // Saves even without coins, because boosters or keys may have been granted just before.
    if (coins > 0)
        _common.GetShopSaveData().AddCoins(coins);
    _common.Save();
}

}
