/*
 * Gives the contracts one shared vocabulary for map sections, game modes, boosters, banner places
 * and advert placements. Six of the enums also have a `NamesOf` overload, which returns their
 * texts in the order of declaration. Position is the only link between the two: an enumerator's
 * value is the index of its text. An enumerator and its text must therefore be added, moved or
 * removed together.
 */
#pragma once

#include "platform/EnumNames.h"

#include <array>
#include <cstdint>

namespace contracts {

/// A section of the level map.
enum class Difficulty : std::uint8_t {
    Tutorial,
    Easy,
    Normal,
    Hard,
    Sequence,
    Insane,
    Daily,
    Stories,
    Cases,
    BlockPuzzle
};
enum class GameMode { Casual, DailyChallenge, DetectiveStory, Cases, BlockPuzzle };
/// The play context that a screen announces.
enum class GameCustomMode { NORMAL, CUSTOM_EVENT, CASES, ROVOV_IRIDU };
// `ClearMistakes` is 0, so a value-initialised booster, such as `DetectiveStoriesReward::Type`
// before it is filled, already reads as a real one; pair it with an amount to tell whether
// anything is granted.
enum class BoosterType { ClearMistakes, RevealCell, ReviveLevel, Skip };
enum class StartSectionType { Main, Cases };
/// What a cell shows; also the unit of a stored snapshot.
enum class CellPossibleState : std::uint8_t { Empty, Checked, Crossed, CheckedByHint, CrossedByHint };
/// What a cell is in the solution.
enum class CellRealState : std::uint8_t { Checked = 1, Crossed };
enum class LevelSkipMode { None, Rewarded, Interstitial };
enum class DetectiveStoriesEventStatus { None, MainPhase, EndPhase, ExtendedPhase, Finished };
enum class BlockPuzzleChapterState { NotEnoughKeys, Bought, Opened, Completed };
// Counting starts at 1, so a value-initialised `BannerPosition{}` is 0 and equals neither place.
enum class BannerPosition { Top = 1, Bottom };
/// Whether data may be shared. `Awaiting` counts as enabled.
enum class AnalyticsStatus { Enabled, Disabled, Awaiting };

enum class AdPlacementName {
    MainMenuNewGame,
    MainMenuContinueGame,
    GameMenuMainScreen,
    GameMenuHeader,
    GameMenuRestart,
    LooseScreenRestart,
    GameScreenWin,
    WinScreenMain,
    WinScreenNext,
    WinScreenBefore,
    MainMenuNewGameCases,
    MainMenuContinueGameCases,
    GameMenuMainScreenCases,
    GameMenuRestartCases,
    LooseScreenRestartCases,
    WinScreenMainCases,
    DetectiveStoriesScreenNewGame,
    DetectiveStoriesScreenContinueGame,
    BlockPuzzleNewGameMainScreen,
    BlockPuzzleContinueGameMainScreen,
    BlockPuzzleNewGameWinScreen,
    BlockPuzzleWinScreenBefore,
    BlockPuzzleWinScreenMain,
};

// The parameter is unnamed because only its type matters: it selects the overload, and the result
// is the whole table. For example, `Difficulty::Daily` has the value 6, and entry 6 is "Daily".
constexpr auto NamesOf(Difficulty)
{
    return std::array{"Tutorial", "Easy",  "Normal",  "Hard",  "Sequence",
                      "Insane",   "Daily", "Stories", "Cases", "BlockPuzzle"};
}

constexpr auto NamesOf(GameMode)
{
    return std::array{"Casual", "DailyChallenge", "DetectiveStory", "Cases", "BlockPuzzle"};
}

constexpr auto NamesOf(BoosterType)
{
    return std::array{"ClearMistakes", "RevealCell", "ReviveLevel", "Skip"};
}

constexpr auto NamesOf(StartSectionType)
{
    return std::array{"Main", "Cases"};
}

constexpr auto NamesOf(LevelSkipMode)
{
    return std::array{"None", "Rewarded", "Interstitial"};
}

// The array takes its size from the list, so a forgotten text still compiles and shifts the ones
// after it. Without "GameMenuHeader", for instance, index 4, which is `GameMenuRestart`, would
// read "LooseScreenRestart".
constexpr auto NamesOf(AdPlacementName)
{
    return std::array{"MainMenuNewGame",
                      "MainMenuContinueGame",
                      "GameMenuMainScreen",
                      "GameMenuHeader",
                      "GameMenuRestart",
                      "LooseScreenRestart",
                      "GameScreenWin",
                      "WinScreenMain",
                      "WinScreenNext",
                      "WinScreenBefore",
                      "MainMenuNewGameCases",
                      "MainMenuContinueGameCases",
                      "GameMenuMainScreenCases",
                      "GameMenuRestartCases",
                      "LooseScreenRestartCases",
                      "WinScreenMainCases",
                      "DetectiveStoriesScreenNewGame",
                      "DetectiveStoriesScreenContinueGame",
                      "BlockPuzzleNewGameMainScreen",
                      "BlockPuzzleContinueGameMainScreen",
                      "BlockPuzzleNewGameWinScreen",
                      "BlockPuzzleWinScreenBefore",
                      "BlockPuzzleWinScreenMain"};
}

}
