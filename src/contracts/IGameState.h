#pragma once

#include "contracts/Enums.h"
#include "contracts/LevelData.h"
#include "platform/ClassWide.h"

namespace contracts {

/// The level in play, as the rest of the game sees it.
class IGameState {
public:
    enum class MainLevelState : std::uint8_t { Started, Finished };

    static constexpr auto PlacementStartGameMainMenu = "main";
    static constexpr auto PlacementStartGameWinScreen = "win";
    static constexpr auto PlacementStartGamePause = "pause";
    static constexpr auto PlacementStartGameRestart = "restart";

    /// Whether the level takes input.
    static inline platform::ClassWide<MainLevelState> State{MainLevelState::Finished};
    /// The index, in the selected difficulty, of the level to play next; -1 for none. The next start uses it up.
    static inline platform::ClassWide<int> level_override{-1};

    /// Raised at the winning move.
    static inline platform::Event<> GamePreWonEvent;
    /// Raised when the win wave has run, with the level's place on the map.
    static inline platform::Event<Difficulty, int> GameWonEvent;
    static inline platform::Event<> TutorialLevelStarted;
    static inline platform::Event<> BlockPuzzleLevelCompleted;

    static bool IsFinished() { return *State == MainLevelState::Finished; }

    virtual ~IGameState() = default;

    /// The level in play, or the last one played. Its id is empty before the first.
    virtual const contracts::LevelData& LevelData() const = 0;
    virtual void CommitCompleteLevel() = 0;
    virtual void TryCalculatePlayTimeDay0() = 0;
};

}
