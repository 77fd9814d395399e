#pragma once

#include "contracts/BlockPuzzleEvents.h"
#include "contracts/Enums.h"
#include "framework/stage/Stage.h"
#include "framework/stage/ViewModel.h"
#include "platform/Container.h"
#include "platform/Event.h"
#include "platform/Scope.h"

namespace contracts {
class IAdManager;
class IMainMediator;
}
namespace platform {
class BackKey;
}

namespace blockpuzzle {

class AnalyticsWrapper;
class BlockPuzzleAttempt;
class BlockPuzzleUserData;
class Board;
class PauseDialog;
class ResultScreen;
class Roster;
class Scoreboard;
class TurnProcessor;
class Tutorial;

/// The mini-game's root: puts a run on screen and takes it off again. While one is on, it answers the back key.
class BlockPuzzleGameHandler : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A service")
    Q_PROPERTY(bool active READ GameActive NOTIFY changed)
    Q_PROPERTY(bool bannerAtTop MEMBER _bannerAtTop NOTIFY changed)
    Q_PROPERTY(int bannerHeight READ BannerHeight CONSTANT)

public:
    static constexpr auto& OnStopGame = contracts::BlockPuzzleEvents::OnStopGame;

    BlockPuzzleGameHandler(Board& board, Roster& roster, TurnProcessor& turns, Tutorial& tutorial,
                           Scoreboard& scoreboard, PauseDialog& pauseDialog, ResultScreen& resultScreen,
                           BlockPuzzleUserData& userData, BlockPuzzleAttempt& attempt, AnalyticsWrapper& analytics,
                           framework::Stage& stage, platform::BackKey& backKey,
                           platform::Lazy<contracts::IAdManager> adManager,
                           platform::Lazy<contracts::IMainMediator> mediator);

    bool GameActive() const { return _active; }
    bool IsExistsSavedGame() const;

    /// Starts a run, or resumes the stored one, behind an interstitial.
    void StartGame(contracts::AdPlacementName placement);
    /// Leaves the stored run as it is.
    void StopGame();
    /// In mid-turn it waits for the turn's end. The main menu shows `keys_gained` flying in.
    Q_INVOKABLE void GoToMainMenu(int keys_gained);
    /// Forgets the player's record and the run, which it stops.
    void ClearSaveData();

    bool IsOpenedPauseDialog() const;
    void ClosePauseDialog();

private:
    static int BannerHeight();
    void Enter();
    void ShowView();
    bool OnBackKey();

    Board& _board;
    Roster& _roster;
    TurnProcessor& _turns;
    Tutorial& _tutorial;
    Scoreboard& _scoreboard;
    PauseDialog& _pauseDialog;
    ResultScreen& _resultScreen;
    BlockPuzzleUserData& _userData;
    BlockPuzzleAttempt& _attempt;
    AnalyticsWrapper& _analytics;
    framework::Stage& _stage;
    platform::BackKey& _backKey;
    platform::Lazy<contracts::IAdManager> _adManager;
    platform::Lazy<contracts::IMainMediator> _mediator;
    bool _active = false;
    bool _bannerAtTop = false;
    framework::View _view;
    platform::Scope _run;
};

}
