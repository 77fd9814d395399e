/*
 * Keeps the wallet's coins, its purchase counts and the level cases bought. Coin changes that pass
 * their checks raise CoinsChanged after the balance is updated, so listeners can read the new
 * amount.
 */
#include "data/saves/ShopSaveData.h"

#include "data/saves/Records.h"
#include "platform/Log.h"

namespace data {

using platform::Log;

namespace {

// The reference points into the vector, so it holds only until the next record is added there.
template <class Record>
Record& FindOrAdd(std::vector<Record>& records, int id)
{
    auto* found = FindById(records, id);
    return found ? *found : records.emplace_back(Record{id});
}

}

void ShopSaveData::AddCoins(int value)
{
    if (value < 0)
        return Log::Error("Added coins can't be < 0 ({})", value);
    Increase(UserCoins, value);
    CoinsChanged.Raise();
}

void ShopSaveData::SpendCoins(int value)
{
    if (value < 0)
        return Log::Error("Spent coins can't be < 0 ({})", value);
    if (value > UserCoins)
        return Log::Error("Spent coins ({}) can't be > user coins ({})", value, UserCoins);
    UserCoins -= value;
    CoinsChanged.Raise();
}

void ShopSaveData::AddBoughtPurchase(const std::string& id, DateTime utcNow)
{
    Increase(CountBoughtStoreItems[id]);
    CountBoughtStoreItemsDaily[id] = {utcNow, SaturatingAdd(CountBoughtToday(id, utcNow), 1)};
}

int ShopSaveData::CountBoughtToday(const std::string& id, DateTime utcNow) const
{
    const auto daily = CountBoughtStoreItemsDaily.value_or(id, {});
    // A count from another UTC day reads as 0. With 3 bought by 23:50, a purchase at 00:10 stores
    // 1, not 4.
    return daily.Date.Date() == utcNow.Date() ? daily.Count : 0;
}

bool ShopSaveData::IsBoughtLevelCases(int seasonId, int chapterId, int levelNumber) const
{
    const auto* season = FindById(BoughtLevelsCases, seasonId);
    const auto* chapter = season ? FindById(season->Chapters, chapterId) : nullptr;
    return chapter && std::ranges::count(chapter->Levels, levelNumber) > 0;
}

void ShopSaveData::AddBoughtLevelCases(int seasonId, int chapterId, int levelNumber)
{
    // The check keeps a level number from being listed twice; missing season and chapter records
    // are made on the way.
    if (!IsBoughtLevelCases(seasonId, chapterId, levelNumber))
        FindOrAdd(FindOrAdd(BoughtLevelsCases, seasonId).Chapters, chapterId).Levels.push_back(levelNumber);
}

}
