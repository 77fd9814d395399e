#pragma once

#include "blockpuzzle/ui/Dialog.h"
#include "platform/Container.h"

namespace contracts {
class IMainMediator;
}
namespace framework {
class UIManager;
}

namespace blockpuzzle {

class BlockPuzzleAttempt;

/// Stops the run's clock while the player is away from the board.
class PauseDialog : public blockpuzzle::Dialog {
    Q_OBJECT
    QML_NAMED_ELEMENT(BlockPauseDialog)
    QML_UNCREATABLE("Belongs to the mini-game")

public:
    PauseDialog(BlockPuzzleAttempt& attempt, framework::UIManager& ui,
                platform::Lazy<contracts::IMainMediator> mediator);

    Q_INVOKABLE void Open();
    Q_INVOKABLE void Close();
    Q_INVOKABLE void GoToSettings();
    /// The run is being left, so its clock stays stopped.
    void Dismiss();

private:
    BlockPuzzleAttempt& _attempt;
    framework::UIManager& _ui;
    platform::Lazy<contracts::IMainMediator> _mediator;
    platform::Scope _inSettings;
};

}
