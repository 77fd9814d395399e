/*
 * Plays scripted moves on the real board and roster through nested coroutines: `Play` runs
 * `PlaySteps`, which runs `PlayStep` for one step after another. `_playing` holds the routine
 * together with the listeners that show and hide the hand, so a single `Clear` ends them all. Both
 * a completed tutorial and one left early go through `Stop`, which chooses the closing event by
 * the stored flag.
 */
#include "blockpuzzle/tutorial/Tutorial.h"

#include "blockpuzzle/game/AnalyticsWrapper.h"
#include "blockpuzzle/game/BlockPuzzleConfig.h"
#include "blockpuzzle/game/InputLocks.h"
#include "blockpuzzle/persistence/BlockPuzzleAttempt.h"
#include "blockpuzzle/persistence/BlockPuzzleUserData.h"
#include "blockpuzzle/views/Board.h"
#include "blockpuzzle/views/Roster.h"

namespace blockpuzzle {

using namespace platform;

Tutorial::Tutorial(Board& board, Roster& roster, BlockPuzzleUserData& userData, BlockPuzzleAttempt& attempt,
                   const BlockPuzzleConfig& config, AnalyticsWrapper& analytics, InputLocks& input)
    : _board(board),
      _roster(roster),
      _userData(userData),
      _attempt(attempt),
      _config(config),
      _analytics(analytics),
      _input(input)
{}

void Tutorial::Start()
{
    Set(_step, 1);
    Set(_teachesSquares, _config.SquareModeAndroid);
    Set(_running, true);
    // Raised before any step touches the board, so that `TurnProcessor` already knows not to store
    // what follows.
    Started.Raise();
    _playing.Listen(Shape::Grabbed, [this] { Set(_showsHand, false); });
    _playing.Listen(Shape::PutBack, [this] { Set(_showsHand, true); });
    _playing.Run(Play());
}

void Tutorial::Stop()
{
    // A second call raises nothing, which keeps one closing event for each start.
    if (!_running)
        return;
    _playing.Clear();
    _completeDialog.HideAtOnce();
    _board.ClearMask();
    _board.Refresh();
    Set(_showsHand, false);
    Set(_running, false);
    if (_userData.IsTutorialFinished()) {
        Ended.Raise();
    } else {
        // Scripted moves score like real ones, so their points are dropped here. When the tutorial
        // ran to its end, `Play` has already done so.
        _attempt.Reset();
        Cancelled.Raise();
    }
}

Routine Tutorial::Play()
{
    co_await PlaySteps();
    co_await Seconds(1);
    // In this order, so that a kill in between cannot leave a run from before the tutorial.
    _attempt.Reset();
    _userData.SetTutorialFinished();
    _completeDialog.Show();
    // The flag is already set, so leaving while the dialog is open still counts as finished.
    co_await Next(_completeDialog.Hidden);
    Stop();
}

Routine Tutorial::PlaySteps()
{
    // A local of the coroutine, so the steps outlive the waits in the loop that refers to them.
    const auto steps = TutorialSequence(_teachesSquares);
    Log::Info("Tutorial Sequence Started");
    co_await NextFrame();
    for (int count = 0; const auto& step : steps) {
        Log::Info("Tutorial Step: {}", ++count);
        Set(_step, count);
        auto playing = PlayStep(step);
        co_await playing;
        _analytics.tutorial_complete_step(step.Literal);
    }
    Log::Info("Tutorial Sequence Ended");
}

Routine Tutorial::PlayStep(TutorialStep step)
{
    if (step.Delay > 0) {
        // Confined to this block, since the player needs the input back to place the piece.
        const InputLocks::Lock lock(_input);
        co_await Seconds(step.Delay);
    }
    _board.ApplyState(step.Board);
    // The middle slot holds the only piece, so no other can be played in this step.
    _roster.ApplyState({{std::nullopt, step.Piece().Cells, std::nullopt}});
    _board.Mask(step.Marked);
    Set(_showsHand, true);

    co_await Next(Board::ShapePlaced);
    // The turn still needs this board, to clear its lines.
    co_await NextFrame();
    _board.Refresh();
    _board.ClearMask();
}

}
