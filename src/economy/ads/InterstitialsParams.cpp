/*
 * Switches interstitial placements on and off from a configured map of text keys to booleans. Load
 * replaces the whole map, and IsEnabledPlacement turns the placement into its key through
 * GetPlacement before looking it up, so the keys here and those in the configuration have to match
 * exactly. Until the first Load the map is empty and every placement is off.
 */
#include "economy/ads/InterstitialsParams.h"

#include "economy/ReadOrPackaged.h"

namespace economy {

using contracts::AdPlacementName;

void InterstitialsParams::Load(const std::string& json)
{
    _placements = ReadOrPackaged<decltype(_placements)>(json, PackagedPath);
}

bool InterstitialsParams::IsEnabledPlacement(AdPlacementName placement) const
{
    const auto entry = _placements.find(GetPlacement(placement));
    // A placement the configuration does not name counts as off: GameScreenWin is enabled only
    // when game_screen_win is present and true.
    return entry != _placements.end() && entry->second;
}

std::string InterstitialsParams::GetPlacement(AdPlacementName placement) const
{
    using enum AdPlacementName;
    static const std::map<AdPlacementName, const char*> keys{
        {MainMenuNewGame, "start_screen_new_game"},
        {MainMenuContinueGame, "start_screen_continue"},
        {GameMenuMainScreen, "game_menu_main_screen"},
        {GameMenuHeader, "game_menu_header"},
        {GameMenuRestart, "game_menu_restart"},
        {LooseScreenRestart, "loose_screen_restart"},
        {GameScreenWin, "game_screen_win"},
        {WinScreenMain, "win_screen_main"},
        {WinScreenBefore, "win_screen_before"},
        {MainMenuNewGameCases, "start_screen_new_game_cs"},
        {MainMenuContinueGameCases, "start_screen_continue_cs"},
        {GameMenuMainScreenCases, "game_menu_main_screen_cs"},
        {GameMenuRestartCases, "game_menu_restart_cs"},
        {LooseScreenRestartCases, "loose_screen_restart_cs"},
        {WinScreenMainCases, "win_screen_main_cs"},
        {DetectiveStoriesScreenNewGame, "ds_screen_new_game"},
        {DetectiveStoriesScreenContinueGame, "ds_screen_continue_game"},
        {BlockPuzzleNewGameMainScreen, "block_puzzle_new_game_main_screen"},
        {BlockPuzzleContinueGameMainScreen, "block_puzzle_continue_game_main_screen"},
        {BlockPuzzleNewGameWinScreen, "block_puzzle_new_game_win_screen"},
        {BlockPuzzleWinScreenBefore, "block_puzzle_win_screen_before"},
        {BlockPuzzleWinScreenMain, "block_puzzle_win_screen_main"},
    };
    // A placement missing from the table falls back to what NameOf gives, which then serves as its
    // configuration key.
    const auto key = keys.find(placement);
    return key != keys.end() ? key->second : platform::NameOf(placement);
}

}
