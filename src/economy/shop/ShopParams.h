#pragma once

#include "contracts/IShopParams.h"
#include "platform/Container.h"

#include <string>

namespace services {
class UAEventsController;
}

namespace data {
class ICommonSaveData;
}

namespace economy {

struct ShopCasesChapterData {
    void Describe(auto& field)
    {
        field("chapter_id", chapter_id);
        field("prices", prices);
    }

    int chapter_id = 0;
    std::vector<int> prices;
};

struct ShopCasesSeasonData {
    void Describe(auto& field)
    {
        field("season_id", season_id);
        field("chapters", chapters);
    }

    int season_id = 0;
    std::vector<ShopCasesChapterData> chapters;
};

struct ShopCasesData {
    void Describe(auto& field)
    {
        field("enabled", enabled);
        field("show_popup_days_absence", show_popup_days_absence);
        field("seasons", seasons);
    }

    bool enabled = false;
    int show_popup_days_absence = 0;
    std::vector<ShopCasesSeasonData> seasons;
};

/// An item of the shop screen.
struct ShopStoreData {
    void Describe(auto& field)
    {
        field("id", id);
        field("enabled", enabled);
        field("padding_top", padding_top);
        field("quantity", quantity);
        field("icon", icon);
        field("proposal", proposal);
        field("max_purchases_per_day", max_purchases_per_day);
        field("max_purchases_total", max_purchases_total);
    }

    std::string id;
    bool enabled = false;
    int padding_top = 0;
    int quantity = 0;
    std::string icon;
    std::string proposal;
    int max_purchases_per_day = 0;  ///< 0 or less for no limit, as is the total.
    int max_purchases_total = 0;
};

/// The shop's configuration for this install. Everything is off until it is loaded.
class ShopParams final : public contracts::IShopParams {
public:
    static constexpr auto PackagedPath = "config/store.json";

    ShopParams(platform::Lazy<data::ICommonSaveData> common, platform::Lazy<services::UAEventsController> acquisition);

    /// An unreadable text is logged and gives way to the packaged one.
    void Load(const std::string& json);
    void DoLoaded();

    bool Loaded() const { return _loaded; }
    bool Enabled() const override { return _settings.Enabled; }
    bool BoostersPricesEnabled() const { return Enabled() && _settings.Boosters.PricesEnabled; }
    int PriceBoosterRevealCell() const { return _settings.Boosters.Prices.RevealCell; }
    int PriceBoosterClearMistakes() const { return _settings.Boosters.Prices.ClearMistakes; }
    bool CasesCoinsEnabled() const { return Enabled() && _settings.Cases.enabled; }
    const ShopCasesData& CasesData() const { return _settings.Cases; }
    const std::vector<ShopStoreData>& StoreData() const { return _settings.Store; }

    /// `level` counts from 0. A level without a price costs the largest `int`.
    int GetLevelPrice(int seasonId, int chapterId, int level) const;
    /// Null when there is no such item.
    const ShopStoreData* GetStoreData(std::string_view itemId) const;

    /// Load the packaged configuration, not the remote one.
    bool Local = false;
    /// Raised when `Loaded` has been set.
    platform::Event<> LoadedEvent;

private:
    struct BoosterPrices {
        void Describe(auto& field)
        {
            field("reveal_cell", RevealCell);
            field("clear_mistakes", ClearMistakes);
        }

        int RevealCell = 0;
        int ClearMistakes = 0;
    };

    struct BoosterSettings {
        void Describe(auto& field)
        {
            field("prices_enabled", PricesEnabled);
            field("prices", Prices);
        }

        bool PricesEnabled = false;
        BoosterPrices Prices;
    };

    struct Settings {
        void Describe(auto& field)
        {
            field("enabled", Enabled);
            field("boosters", Boosters);
            field("cases", Cases);
            field("store", Store);
            field("initial_coins", InitialCoins);
        }

        bool Enabled = false;
        BoosterSettings Boosters;
        ShopCasesData Cases;
        std::vector<ShopStoreData> Store;
        int InitialCoins = 0;
    };

    /// Decides, once for the install, whether it has a shop.
    void TrySetForeverStatus();
    void TryAddInitialCoins(int value);

    platform::Lazy<data::ICommonSaveData> _common;
    platform::Lazy<services::UAEventsController> _acquisition;
    Settings _settings;
    bool _loaded = false;
};

}
