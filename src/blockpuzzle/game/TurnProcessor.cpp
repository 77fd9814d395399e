/*
 * Carries a released piece through its turn: placing, clearing, scoring, announcing, refilling the
 * roster, and then ending the run or storing it. The turn is a coroutine held by `_turn`, which
 * lets `AbandonTurn` drop it. `_inTurn` is true for as long as it lasts, and `AfterTurn` goes by
 * that flag. The tutorial's events switch `_inTutorial`, under which a turn neither stores the
 * attempt nor ends it.
 */
#include "blockpuzzle/game/TurnProcessor.h"

#include "blockpuzzle/game/AnalyticsWrapper.h"
#include "blockpuzzle/game/InputLocks.h"
#include "blockpuzzle/persistence/BlockPuzzleAttempt.h"
#include "blockpuzzle/persistence/BlockPuzzleUserData.h"
#include "blockpuzzle/tutorial/Tutorial.h"
#include "blockpuzzle/views/Board.h"
#include "blockpuzzle/views/Roster.h"
#include "contracts/IAdManager.h"

namespace blockpuzzle {

using namespace platform;

TurnProcessor::TurnProcessor(const BlockPuzzleConfig& config, Roster& roster, Board& board,
                             BlockPuzzleUserData& userData, BlockPuzzleAttempt& attempt, AnalyticsWrapper& analytics,
                             InputLocks& input, Lazy<contracts::IAdManager> adManager)
    : _config(config),
      _roster(roster),
      _board(board),
      _userData(userData),
      _attempt(attempt),
      _analytics(analytics),
      _input(input),
      _adManager(adManager),
      _scoreCalculator(config)
{
    _scope.Listen(Shape::Released, [this](Shape& shape) { _turn.Run(RunTurn(&shape)); });
    _scope.Listen(Tutorial::Started, [this] { _inTutorial = true; });
    _scope.Listen(Tutorial::Cancelled, [this] { _inTutorial = false; });
    // Only a finished tutorial leads on to a timed run; a cancelled one starts no clock.
    _scope.Listen(Tutorial::Ended, [this] {
        _inTutorial = false;
        _attempt.StartTimeTracking();
        _analytics.game_start_level();
    });
}

void TurnProcessor::AfterTurn(Action action)
{
    if (_inTurn)
        _afterTurn = std::move(action);
    else
        action();
}

void TurnProcessor::AbandonTurn()
{
    // The dropped coroutine never reaches its own clean-up in `RunTurn`, so the flag and the
    // waiting action are reset here.
    _inTurn = false;
    _afterTurn = nullptr;
    _turn.Clear();
}

Routine TurnProcessor::RunTurn(Shape* shape)
{
    _inTurn = true;
    try {
        co_await ProcessTurnAsync(shape);
    } catch (...) {
        // The error stops here, so that the flag is still lowered and the waiting action still
        // runs.
        Log::CurrentException();
    }
    _inTurn = false;
    // The slot is emptied and the flag lowered before the call, so an action that calls
    // `AfterTurn` itself runs its request at once.
    if (const auto waiting = std::exchange(_afterTurn, nullptr))
        waiting();
}

Routine TurnProcessor::ProcessTurnAsync(Shape* shape)
{
    // Lives in the coroutine, so it is held through each wait and let go on the early return as
    // well.
    const InputLocks::Lock lock(_input);
    const auto placement = co_await _board.TryPlaceShapeAsync(shape);
    // A piece that was not placed leaves the score and the streak alone, and nothing is stored.
    if (!placement.IsPlaced())
        co_return;
    auto clearing = _board.TryClearLinesAsync(placement);
    const auto lines = co_await clearing;

    const auto move = _scoreCalculator.Calculate(placement, lines);
    Announce(lines, move);
    _attempt.Score.Set(_attempt.Score.Value() + move.Score);

    // The refill comes first, so that the new pieces are judged too before the check for a stuck
    // run.
    co_await _roster.RefillAsync();
    _roster.UpdatePlayable();
    // A tutorial's board is never stored: it would come back as the first real run.
    if (!_inTutorial && !FinishAttemptIfStuck())
        _attempt.Store();
}

void TurnProcessor::Announce(const ClearLinesResult& lines, const ScoreCalculationResult& move)
{
    // One event at most: with a combo of 2 and a streak of 3 only the combo is announced, and with
    // both at 0 nothing is.
    if (move.Combo > 0)
        ComboPerformed.Raise(move.Combo);
    else if (move.Streak >= 2)
        StreakPerformed.Raise(move.Streak);
    else if (move.Streak == 1)
        SingleLineAssembled.Raise(lines.ClearedCoords, move.Score);
}

bool TurnProcessor::FinishAttemptIfStuck()
{
    if (_roster.HasPlayableShape())
        return false;
    // Taken before `Reset` sets the score to 0, and captured by value because the callback below
    // needs it afterwards.
    const AttemptResult result{_attempt.Score.Value(), _config.KeysFor(_attempt.Score.Value())};
    const bool isBest = _userData.TryUpdateBestScore(result.EarnedScore);
    _userData.GrantKeys(result.EarnedKeys);
    _userData.IncrementFinishedAttempts();
    // The time, too, has to be read before `Reset`.
    if (_userData.IsTutorialFinished())
        _analytics.game_complete_level(static_cast<int>(result.EarnedKeys), _attempt.Time());
    _attempt.Reset();
    _adManager->ShowInterstitial(contracts::AdPlacementName::BlockPuzzleWinScreenBefore, _turn.Guard([isBest, result] {
        (isBest ? AttemptFinishedWithBestScore : AttemptFinishedWithoutBestScore).Raise(result);
    }));
    return true;
}

}
