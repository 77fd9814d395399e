#pragma once

#include <cstdint>

namespace blockpuzzle {

/// The mini-game's tunables. The remote value is laid over them at start-up, so read them when they are needed.
struct BlockPuzzleConfig {
    void Describe(auto& field)
    {
        field("score_per_key", ScorePerKey);
        field("combo_score_multiplier", ComboScoreMultiplier);
        field("square_mode_ios", SquareModeIos);
        field("square_mode_android", SquareModeAndroid);
        field("new_interface", NewInterface);
    }
    std::uint64_t KeysFor(std::uint64_t score) const { return ScorePerKey == 0 ? 0 : score / ScorePerKey; }

    std::uint64_t ScorePerKey = 100;
    std::uint64_t ComboScoreMultiplier = 5;  ///< Bonus for each line of a move that completes two or more.
    bool SquareModeIos = false;
    bool SquareModeAndroid = false;  ///< 3 by 3 squares clear as well.
    bool NewInterface = false;
};

}
