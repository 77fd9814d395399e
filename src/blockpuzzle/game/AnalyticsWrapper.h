/*
 * Forwards the mini-game's events to the analytics manager, so game code need not know how many
 * reports an event takes.
 */
#pragma once

#include "contracts/IAnalyticsManager.h"
#include "platform/Container.h"

namespace blockpuzzle {

/// What the mini-game reports.
class AnalyticsWrapper {
public:
    explicit AnalyticsWrapper(platform::Lazy<contracts::IAnalyticsManager> analytics) : _analytics(analytics) {}

    void game_start_level() { _analytics->block_puzzle_game_start_level(); }
    // One completed level makes three reports; the time goes into the first alone, the keys into
    // the first and third.
    void game_complete_level(int keysGained, int time)
    {
        _analytics->block_puzzle_game_complete_level(keysGained, time);
        _analytics->bd_levels_N();
        _analytics->bd_keys_N(keysGained);
    }
    void tutorial_complete_step(const std::string& step) { _analytics->block_puzzle_tutorial_complete_step(step); }

private:
    platform::Lazy<contracts::IAnalyticsManager> _analytics;
};

}
