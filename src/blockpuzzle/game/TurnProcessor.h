#pragma once

#include "blockpuzzle/game/ScoreCalculator.h"
#include "platform/Container.h"
#include "platform/Event.h"
#include "platform/Scope.h"

namespace contracts {
class IAdManager;
}

namespace blockpuzzle {

class AnalyticsWrapper;
class BlockPuzzleAttempt;
class BlockPuzzleUserData;
class Board;
class InputLocks;
class Roster;
class Shape;

/// Everything between letting go of a piece and the next drag, and the end of a run.
class TurnProcessor {
public:
    /// The cleared cells and the move's score.
    static inline platform::Event<const Coords&, std::uint64_t> SingleLineAssembled;
    static inline platform::Event<int> StreakPerformed;
    static inline platform::Event<int> ComboPerformed;
    /// Both follow the interstitial.
    static inline platform::Event<const AttemptResult&> AttemptFinishedWithBestScore;
    static inline platform::Event<const AttemptResult&> AttemptFinishedWithoutBestScore;

    TurnProcessor(const BlockPuzzleConfig& config, Roster& roster, Board& board, BlockPuzzleUserData& userData,
                  BlockPuzzleAttempt& attempt, AnalyticsWrapper& analytics, InputLocks& input,
                  platform::Lazy<contracts::IAdManager> adManager);

    /// Runs `action` now or, in mid-turn, once the turn has ended. A later request replaces one that waits.
    void AfterTurn(platform::Action action);
    /// Drops the turn in progress and whatever waits for it. Nothing of it has been stored.
    void AbandonTurn();
    /// Ends the run when no piece fits, and says whether it did.
    bool FinishAttemptIfStuck();

private:
    platform::Routine RunTurn(Shape* shape);
    platform::Routine ProcessTurnAsync(Shape* shape);
    void Announce(const ClearLinesResult& lines, const ScoreCalculationResult& move);

    const BlockPuzzleConfig& _config;
    Roster& _roster;
    Board& _board;
    BlockPuzzleUserData& _userData;
    BlockPuzzleAttempt& _attempt;
    AnalyticsWrapper& _analytics;
    InputLocks& _input;
    platform::Lazy<contracts::IAdManager> _adManager;
    ScoreCalculator _scoreCalculator;
    bool _inTutorial = false;
    bool _inTurn = false;
    platform::Action _afterTurn;
    platform::Scope _turn;
    platform::Scope _scope;
};

}
