/*
 * Plain records handed from one part of the game to another, several with a callback for the
 * receiver to run. They hold no logic beyond default values and one comparison, so a sender sets
 * just the members that matter to it.
 */
#pragma once

#include "contracts/Enums.h"
#include "platform/Connection.h"

#include <QColor>

#include <string>

namespace contracts {

struct LevelLocation {
    // The type is written with its namespace because the member takes the same name.
    contracts::Difficulty Difficulty = {};
    int Index = 0;

    // Compares both members, so index 3 of two difficulties makes two different locations.
    bool operator==(const LevelLocation&) const = default;
};

struct FadeData {
    float FadeActionDelay = 1;
    bool ShowCompleteTitle = false;
    platform::Action OnFadeAction = {};
    QColor FadeColor = Qt::transparent;
};

struct WinData {
    contracts::LevelLocation LevelLocation;
};

// Copying this into a plain WinData by value drops PackId; pass it by reference to keep it.
struct LevelUpRewardWinData : WinData {
    int PackId = 0;
};

struct LooseData {
    int MistakesCount = 0;
};

struct MainMenuData {
    int keys_gained = 0;
};

struct CasesInfoData {
    platform::Action on_closed;
};

struct EventInfoData {
    platform::Action on_closed;
    int page = 0;  ///< How many pages to show.
};

struct EventFinishedData {
    platform::Action on_closed;
};

struct ChallengesInfoData {
    int page = 0;  ///< How many pages to show.
};

enum class ShowUpdatePopupReason { DontShow, ShowHard, ShowSoft };

struct UpdatePopupData {
    platform::Action on_closed;
    ShowUpdatePopupReason show_reason = ShowUpdatePopupReason::DontShow;
};

struct ConnectionLostPopupData {
    platform::Action on_close;
};

struct NoAdsAvailablePopupData {
    platform::Action on_close;
};

struct RateUsWinData {
    LevelLocation Location;
    std::string LevelId;
    std::function<void(bool)> Callback;
};

enum class ShopPageFrom { None, MainMenu, DetectiveStories };

struct ShopData {
    ShopPageFrom pageFrom = ShopPageFrom::None;  ///< Where Back leads.
    platform::Action onClose = {};
};

struct BlockPuzzleCollectExtraPopupData {
    int keys = 0;
    int coins = 0;
    std::function<void(int)> onClose;
};

}
