#pragma once

#include "blockpuzzle/game/BoardState.h"
#include "blockpuzzle/persistence/PlayerPrefsPersistenceHandler.h"
#include "blockpuzzle/persistence/RosterState.h"
#include "platform/Event.h"
#include "platform/Scope.h"

namespace platform {
class Clock;
struct LifeCycle;
}

namespace blockpuzzle {

/// The run in progress, which survives leaving the mini-game and restarting the program.
class BlockPuzzleAttempt {
public:
    static constexpr auto PlayerPrefsKey = "block_puzzle_attempt";

    BlockPuzzleAttempt(platform::PreferenceStore& store, const platform::Clock& clock, platform::LifeCycle& lifeCycle);

    bool IsExistsSavedGame() const { return _boardState.has_value(); }
    const std::optional<BoardState>& GetBoardState() const { return _boardState; }
    const std::optional<RosterState>& GetRosterState() const { return _rosterState; }
    void SetBoardState(const BoardState& board) { _boardState = board; }
    void SetRosterState(std::optional<RosterState> roster) { _rosterState = std::move(roster); }

    void StartTimeTracking();
    void StopTimeTracking();
    /// Whole seconds of play, rounded up.
    int Time() const;

    void Store();
    void Reset();

    platform::Observable<std::uint64_t> Score;
    /// The moment for the board and the roster to hand in their states.
    platform::Event<> StoreRequested;

private:
    struct Record;

    void Save();
    double Seconds() const;
    /// Books the time played so far; due before anything that starts or stops the count.
    void BookTime();

    PlayerPrefsPersistenceHandler<Record> _persistenceHandler;
    const platform::Clock& _clock;
    std::optional<BoardState> _boardState;
    std::optional<RosterState> _rosterState;
    double _time = 0;
    double _bookedAt = 0;
    bool _isTrackingTime = false;
    bool _isMinimized = false;
    platform::Scope _scope;
};

}
