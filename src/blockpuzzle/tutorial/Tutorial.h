#pragma once

#include "blockpuzzle/tutorial/TutorialSequence.h"
#include "blockpuzzle/ui/Dialog.h"

namespace blockpuzzle {

class AnalyticsWrapper;
class BlockPuzzleAttempt;
struct BlockPuzzleConfig;
class BlockPuzzleUserData;
class Board;
class InputLocks;
class Roster;

/// The first run's three scripted moves, played on the real board.
class Tutorial : public framework::ViewModel {
    Q_OBJECT
    QML_NAMED_ELEMENT(BlockTutorial)
    QML_UNCREATABLE("Belongs to the mini-game")
    Q_PROPERTY(bool running READ IsRunning NOTIFY changed)
    Q_PROPERTY(int step MEMBER _step NOTIFY changed)
    Q_PROPERTY(bool teachesSquares MEMBER _teachesSquares NOTIFY changed)
    Q_PROPERTY(bool showsHand MEMBER _showsHand NOTIFY changed)
    Q_PROPERTY(blockpuzzle::Dialog* completeDialog READ CompleteDialog CONSTANT)

public:
    /// `Started` is followed by exactly one of the other two.
    static inline platform::Event<> Started;
    static inline platform::Event<> Ended;
    static inline platform::Event<> Cancelled;

    Tutorial(Board& board, Roster& roster, BlockPuzzleUserData& userData, BlockPuzzleAttempt& attempt,
             const BlockPuzzleConfig& config, AnalyticsWrapper& analytics, InputLocks& input);

    bool IsRunning() const { return _running; }
    void Start();
    /// Ends it properly when it is recorded as finished; otherwise the next start begins at step 1.
    void Stop();

private:
    Dialog* CompleteDialog() { return &_completeDialog; }
    platform::Routine Play();
    platform::Routine PlaySteps();
    platform::Routine PlayStep(TutorialStep step);

    Board& _board;
    Roster& _roster;
    BlockPuzzleUserData& _userData;
    BlockPuzzleAttempt& _attempt;
    const BlockPuzzleConfig& _config;
    AnalyticsWrapper& _analytics;
    InputLocks& _input;
    Dialog _completeDialog;
    bool _running = false;
    int _step = 0;  ///< From 1.
    bool _teachesSquares = false;
    bool _showsHand = false;
    platform::Scope _playing;
};

}
