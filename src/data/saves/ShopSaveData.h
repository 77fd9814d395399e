#pragma once

#include "data/Types.h"
#include "platform/Event.h"

namespace data {

struct BoughtLevelsCasesChapter {
    void Describe(auto& field)
    {
        field("Id", Id);
        field("Levels", Levels);
    }

    int Id = 0;
    std::vector<int> Levels = {};  ///< Level numbers, from 1.
};

struct BoughtLevelsCasesSeason {
    void Describe(auto& field)
    {
        field("Id", Id);
        field("Chapters", Chapters);
    }

    int Id = 0;
    std::vector<BoughtLevelsCasesChapter> Chapters = {};
};

struct DailyPurchases {
    void Describe(auto& field)
    {
        field("Item1", Date);
        field("Item2", Count);
    }

    DateTime Date;  ///< Of the last one, in UTC.
    int Count = 0;
};

/// The wallet. Its operations change only the record; the caller saves.
struct ShopSaveData {
    /// Class-wide, so that listeners outlast a document that is replaced.
    static inline platform::Event<> CoinsChanged;

    /// A negative amount, or spending more than is held, is logged and changes nothing.
    void AddCoins(int value);
    void SpendCoins(int value);

    void AddBoughtPurchase(const std::string& id, DateTime utcNow);
    int CountBoughtToday(const std::string& id, DateTime utcNow) const;
    bool IsBoughtLevelCases(int seasonId, int chapterId, int levelNumber) const;
    void AddBoughtLevelCases(int seasonId, int chapterId, int levelNumber);

    void Describe(auto& field)
    {
        field("Setted Forever Status", SettedForeverStatus);
        field("Enabled Forever", EnabledForever);
        field("Enabled Cases Coins Forever", EnabledCasesCoinsForever);
        field("ReceivedInitialCoins", ReceivedInitialCoins);
        field("UserCoins", UserCoins);
        field("BoughtLevelsCases", BoughtLevelsCases);
        field("CountBoughtStoreItems", CountBoughtStoreItems);
        field("CountBoughtStoreItemsDaily", CountBoughtStoreItemsDaily);
    }

    bool SettedForeverStatus = false;
    bool EnabledForever = false;
    bool EnabledCasesCoinsForever = false;
    bool ReceivedInitialCoins = false;
    int UserCoins = 0;
    std::vector<BoughtLevelsCasesSeason> BoughtLevelsCases;
    OrderedMap<std::string, int> CountBoughtStoreItems;
    OrderedMap<std::string, DailyPurchases> CountBoughtStoreItemsDaily;
};

}
