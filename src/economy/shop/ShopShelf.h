#pragma once

#include <array>
#include <string_view>

namespace economy {

/// A place on the shop screen. What it holds is configured under its id.
struct ShelfItem {
    std::string_view Id;
    std::string_view AnalyticsId;
    std::string_view ProductId = {};
    std::string_view DefaultPrice = {};  ///< Shown when the store cannot be asked.
};

inline constexpr ShelfItem FreePack{"coins_free", "coins_video"};
inline constexpr int FreePackCoins = 25;

inline constexpr std::array PaidPacks{
    ShelfItem{"coins_handful", "coins_handful", "pondrel.coins.handful", "$0.99"},
    ShelfItem{"coins_purse", "coins_purse", "pondrel.coins.purse", "$2.99"},
    ShelfItem{"coins_sack", "coins_sack", "pondrel.coins.sack", "$5.99"},
    ShelfItem{"coins_chest", "coins_chest", "pondrel.coins.chest", "$11.99"},
};

}
