/*
 * Gathers the game's remote settings as typed fields, each pairing a key with a handle to the
 * remote values. Nothing is read at construction: calling a field looks its key up anew, so the
 * result can change between two calls. Two settings are private because their text needs
 * interpreting, which BannerPosition and RandomLevelMode do. A key that is absent remotely takes
 * its packaged default.
 */
#pragma once

#include "contracts/Enums.h"
#include "data/config/RemoteConfig.h"
#include "data/config/RemoteField.h"

namespace platform {
class Localization;
}

namespace data {

/// Every remote key of the game. `config.InterstitialTimeout()` reads a value;
/// `config.CasesEnabled.ReadForPlatform<bool>()` and its kin read a JSON text safely.
class CommonGameConfig final : public RemoteConfig {
    // The fields below are built from it, so it is declared first.
    platform::Lazy<platform::IRemoteValues> _remote;

public:
    // `localization` is kept by reference, so it must outlive the config.
    CommonGameConfig(platform::Lazy<platform::IRemoteValues> remote, const platform::Localization& localization);

    contracts::BannerPosition BannerPosition() const;
    /// Whether the current language is one of those that show level numbers differently.
    bool RandomLevelMode() const;

    // The text " 30 " reads as 30, while "30s" does not fit an int and reads as 0. The packaged
    // default stands in for an absent key, not for an unreadable number.
    const IntRemoteField InterstitialTimeout{_remote, "inter_timeout"};
    const IntRemoteField ForceStartScreenAfterPause{_remote, "force_start_screen_open_on"};
    const IntRemoteField PauseStartScreenOpenTimeout{_remote, "force_start_screen_open_timer"};
    // The call operator gives the raw text. Read and ReadForPlatform parse it and, if that throws,
    // parse the packaged default instead.
    const StringRemoteField NotificationDelays{_remote, "notification_delays"};
    const StringRemoteField RateUsSettings{_remote, "rate_us_settings"};
    const StringRemoteField LevelMapLoc{_remote, "level_map_loc"};
    const StringRemoteField LivesPerDifficulty{_remote, "lives_per_difficulty"};
    const IntRemoteField AdMinimumLevel{_remote, "ad_minimum_level"};
    const IntRemoteField LivesAddedBySecondChance{_remote, "lives_added_by_second_chance"};
    // Switch words such as "1", "on" and "yes" count as true in any letter case; empty or
    // unreadable text reads as false.
    const BoolRemoteField LevelSequenceEnabled{_remote, "level_sequence_enabled"};
    const BoolRemoteField LevelSelectorLockEnabled{_remote, "selector_lock_enabled"};
    const StringRemoteField LevelSelectorLockSettings{_remote, "selector_lock_settings"};
    const StringRemoteField UpdatePopup{_remote, "update_popup"};
    const StringRemoteField BoosterSettings{_remote, "booster_settings"};
    // Held as text despite its name, so the call operator returns a string and not a yes or no.
    const StringRemoteField IsGameScreenWinAdsEnabled{_remote, "ads_game_screen_win"};
    const StringRemoteField BannerShowsAfter{_remote, "banner_start_after_level"};
    const StringRemoteField SkipMode{_remote, "level_skip_mode_main"};
    const StringRemoteField SkipModeDetectiveStories{_remote, "level_skip_mode_detective_stories"};
    const StringRemoteField SkipModeCases{_remote, "level_skip_mode_case"};
    const StringRemoteField SkipTimer{_remote, "ads_level_skip_delay"};
    const IntRemoteField BalanceVersion{_remote, "balance_version"};
    const StringRemoteField InsaneLanguages{_remote, "insane_enabled_languages"};
    const BoolRemoteField IsZoomEnabled{_remote, "is_zoom_enabled"};
    const IntRemoteField DragDeadZone{_remote, "drag_deadzone_screen_pixels"};
    const StringRemoteField DetectiveStoriesEnabled{_remote, "detective_stories_enabled"};
    const StringRemoteField DetectiveStoriesParamsAndroid{_remote, "ds_params_android"};
    const StringRemoteField CasesEnabled{_remote, "case_enabled"};
    const StringRemoteField StartSection{_remote, "start_section"};
    const StringRemoteField LoginURL{_remote, "custom_login_url"};
    const StringRemoteField LevelsSimplifierAndroid{_remote, "levels_simplifier_android"};
    const StringRemoteField LevelValidator{_remote, "level_validator"};
    const StringRemoteField LevelUpRewardAndroid{_remote, "level_up_reward_android"};
    const StringRemoteField LevelUpRewardBlockPuzzleAndroid{_remote, "level_up_reward_block_puzzle_android"};
    const StringRemoteField InterstitialsAndroid{_remote, "interstitials_android"};
    const StringRemoteField AppOpenAd{_remote, "app_open_ad"};
    const StringRemoteField BlockPuzzleModeAndroid{_remote, "block_puzzle_mode_android"};
    const StringRemoteField StoreAndroid{_remote, "store_android"};
    const StringRemoteField BlockPuzzleShapePatternPack{_remote, "block_puzzle_shape_pattern_pack"};
    const StringRemoteField BlockPuzzleShapePatternPackSquareMode{_remote,
                                                                  "block_puzzle_shape_pattern_pack_square_mode"};
    const StringRemoteField BlockPuzzleConfig{_remote, "block_puzzle_config"};

private:
    // Parsed as a JSON list of language names, which are compared exactly, letter case included,
    // with the current language.
    const StringRemoteField _randomLevelMode{_remote, "random_level_mode"};
    const StringRemoteField _bannerPosition{_remote, "banner_position"};
    const platform::Localization& _localization;
    // Mutable because the const RandomLevelMode fills it. Once it holds a name the setting is not
    // read again, so later remote changes to it have no effect on this object.
    mutable std::vector<std::string> _languagesRandomLevelMode;
};

}
