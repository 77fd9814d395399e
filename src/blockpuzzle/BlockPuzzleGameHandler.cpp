/*
 * Takes a block puzzle run on and off the screen. `StartGame` shows an interstitial and then calls
 * `Enter`, which prepares the banner, board and scoreboard, shows the view and starts either the
 * tutorial or normal play. `StopGame` undoes this, and both leaving for the menu and clearing the
 * save go through it. `_active` tells whether a run is on and keeps either step from happening
 * twice, while `_run` holds what lasts only as long as the run.
 */
#include "blockpuzzle/BlockPuzzleGameHandler.h"

#include "blockpuzzle/game/AnalyticsWrapper.h"
#include "blockpuzzle/game/TurnProcessor.h"
#include "blockpuzzle/persistence/BlockPuzzleAttempt.h"
#include "blockpuzzle/persistence/BlockPuzzleUserData.h"
#include "blockpuzzle/tutorial/Tutorial.h"
#include "blockpuzzle/ui/PauseDialog.h"
#include "blockpuzzle/ui/ResultScreen.h"
#include "blockpuzzle/ui/Scoreboard.h"
#include "blockpuzzle/views/Board.h"
#include "blockpuzzle/views/Roster.h"
#include "contracts/IAdManager.h"
#include "contracts/IMainMediator.h"
#include "platform/BackKey.h"

namespace blockpuzzle {

using namespace contracts;
using namespace framework;
using namespace platform;

BlockPuzzleGameHandler::BlockPuzzleGameHandler(Board& board, Roster& roster, TurnProcessor& turns, Tutorial& tutorial,
                                               Scoreboard& scoreboard, PauseDialog& pauseDialog,
                                               ResultScreen& resultScreen, BlockPuzzleUserData& userData,
                                               BlockPuzzleAttempt& attempt, AnalyticsWrapper& analytics, Stage& stage,
                                               BackKey& backKey, Lazy<IAdManager> adManager,
                                               Lazy<IMainMediator> mediator)
    : _board(board),
      _roster(roster),
      _turns(turns),
      _tutorial(tutorial),
      _scoreboard(scoreboard),
      _pauseDialog(pauseDialog),
      _resultScreen(resultScreen),
      _userData(userData),
      _attempt(attempt),
      _analytics(analytics),
      _stage(stage),
      _backKey(backKey),
      _adManager(adManager),
      _mediator(mediator)
{}

bool BlockPuzzleGameHandler::IsExistsSavedGame() const
{
    return _attempt.IsExistsSavedGame();
}

void BlockPuzzleGameHandler::StartGame(AdPlacementName placement)
{
    _adManager->ShowInterstitial(placement, _run.Guard([this] { Enter(); }));
}

void BlockPuzzleGameHandler::StopGame()
{
    // Cleared even when no run is active, since a `StartGame` may still be waiting behind its
    // interstitial.
    _run.Clear();
    if (!_active)
        return;
    // Raised before anything is taken down, so listeners still find the run active.
    OnStopGame.Raise();
    _turns.AbandonTurn();
    _tutorial.Stop();
    _attempt.StopTimeTracking();
    _roster.Clear();
    _pauseDialog.Dismiss();
    _resultScreen.Hide();
    Set(_active, false);
}

void BlockPuzzleGameHandler::GoToMainMenu(int keys_gained)
{
    // The work waits for the turn's end, so the key count is captured by value.
    _turns.AfterTurn([this, keys_gained] {
        StopGame();
        // `StopGame` returns early without an active run, so the result screen is hidden here in
        // either case, before the menu appears.
        _resultScreen.HideAtOnce();
        _mediator->ShowMainMenu({keys_gained});
    });
}

void BlockPuzzleGameHandler::ClearSaveData()
{
    // The run is stopped first because stopping still touches the attempt's time tracking; the
    // resets must come last.
    StopGame();
    _userData.Reset();
    _attempt.Reset();
}

bool BlockPuzzleGameHandler::IsOpenedPauseDialog() const
{
    return _pauseDialog.IsActive();
}

void BlockPuzzleGameHandler::ClosePauseDialog()
{
    _pauseDialog.Close();
}

int BlockPuzzleGameHandler::BannerHeight()
{
    // The qualifier is needed: inside the class the bare name means this method.
    return contracts::BannerHeight;
}

void BlockPuzzleGameHandler::Enter()
{
    if (_active)
        return;
    const bool needsTutorial = !_userData.IsTutorialFinished();
    // A run that begins with the tutorial is not reported as a level start.
    if (!needsTutorial)
        _analytics.game_start_level();
    _adManager->DisplayBanner();
    // Read after the banner is requested, as it depends on whether one is displayed. A banner
    // elsewhere than at the top, or none, gives false.
    Set(_bannerAtTop, _adManager->IsDisplayBanner() && _adManager->GetBannerPosition() == BannerPosition::Top);

    _board.Refresh();
    _scoreboard.Refresh();
    ShowView();
    _run.Own(_backKey.Take(static_cast<int>(Layer::Screen), [this] { return OnBackKey(); }));
    _attempt.StartTimeTracking();
    if (needsTutorial) {
        _tutorial.Start();
    } else {
        // The pieces must be current before the check: a resumed board may have no room for them,
        // and the attempt then ends at once.
        _roster.Refresh();
        _turns.FinishAttemptIfStuck();
    }
}

void BlockPuzzleGameHandler::ShowView()
{
    // The view is created for the first run and kept when it stops. Later runs find it here and
    // only raise it.
    if (!_view) {
        QVariantList shapes;
        for (int slot = 0; slot < Roster::ShapeCount; ++slot)
            shapes.append(QVariant::fromValue(&_roster.At(slot)));
        _view = _stage.Show("BlockPuzzle/BlockPuzzleScreen", Layer::Screen,
                            {{"game", QVariant::fromValue(this)},
                             {"board", QVariant::fromValue(&_board)},
                             {"shapes", shapes},
                             {"scoreboard", QVariant::fromValue(&_scoreboard)},
                             {"tutorial", QVariant::fromValue(&_tutorial)},
                             {"pause", QVariant::fromValue(&_pauseDialog)},
                             {"result", QVariant::fromValue(&_resultScreen)}});
    }
    Stage::Raise(*_view.Item());
    Set(_active, true);
}

bool BlockPuzzleGameHandler::OnBackKey()
{
    // The pause dialog closes first, so one press never leaves the game from behind it. While the
    // result screen offers its extra, the press does nothing, but it is still reported as handled.
    if (IsOpenedPauseDialog())
        ClosePauseDialog();
    else if (!_resultScreen.IsOfferingExtra())
        GoToMainMenu(0);
    return true;
}

}
