/*
 * Loads the shop's configuration and combines it with what was decided and saved for this install.
 * Later loads can change prices and items, but not whether the shop or its cases are on.
 */
#include "economy/shop/ShopParams.h"

#include "data/saves/ICommonSaveData.h"
#include "economy/ReadOrPackaged.h"
#include "services/analytics/acquisition/UAEventsController.h"

#include <algorithm>

namespace economy {

namespace {

template <class Item, class Key, class Member>
const Item* Find(const std::vector<Item>& items, const Key& key, Member member)
{
    const auto item = std::ranges::find(items, key, member);
    return item != items.end() ? &*item : nullptr;
}

}

ShopParams::ShopParams(platform::Lazy<data::ICommonSaveData> common,
                       platform::Lazy<services::UAEventsController> acquisition)
    : _common(common), _acquisition(acquisition)
{}

void ShopParams::Load(const std::string& json)
{
    _settings = ReadOverPackaged<Settings>(json, PackagedPath);
    // Must run while the settings still hold the configured flags, because the next two lines
    // replace them with the saved ones.
    TrySetForeverStatus();
    _settings.Enabled = _common->GetShopSaveData().EnabledForever;
    _settings.Cases.enabled = _common->GetShopSaveData().EnabledCasesCoinsForever;
    if (Enabled())
        TryAddInitialCoins(_settings.InitialCoins);
    DoLoaded();
}

void ShopParams::DoLoaded()
{
    _loaded = true;
    LoadedEvent.Raise();
}

void ShopParams::TrySetForeverStatus()
{
    auto& wallet = _common->GetShopSaveData();
    if (wallet.SettedForeverStatus)
        return;
    // Only a session count of 0 or 1 can turn the shop on. At 2 the answer is false for good, even
    // if the configuration enables it.
    wallet.EnabledForever = _acquisition->Data().m_sessionsCount <= 1 && _settings.Enabled;
    wallet.EnabledCasesCoinsForever = wallet.EnabledForever && _settings.Cases.enabled;
    wallet.SettedForeverStatus = true;
    _common->Save();
}

void ShopParams::TryAddInitialCoins(int value)
{
    auto& wallet = _common->GetShopSaveData();
    // The exchange marks the coins as received and lets only the first call through; the mark and
    // the coins are then saved together.
    if (std::exchange(wallet.ReceivedInitialCoins, true))
        return;
    wallet.AddCoins(value);
    _common->Save();
}

int ShopParams::GetLevelPrice(int seasonId, int chapterId, int level) const
{
    const auto* season = Find(_settings.Cases.seasons, seasonId, &ShopCasesSeasonData::season_id);
    const auto* chapter = season ? Find(season->chapters, chapterId, &ShopCasesChapterData::chapter_id) : nullptr;
    // Three prices accept levels 0 to 2. An unknown season or chapter ends here too.
    if (!chapter || level < 0 || level >= std::ssize(chapter->prices))
        return std::numeric_limits<int>::max();
    return chapter->prices[level];
}

// The pointer leads into the loaded settings, so it must not be kept across another Load.
const ShopStoreData* ShopParams::GetStoreData(std::string_view itemId) const
{
    return Find(_settings.Store, itemId, &ShopStoreData::id);
}

}
