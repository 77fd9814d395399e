#pragma once

#include "framework/stage/ViewModel.h"
#include "platform/Scope.h"
#include "puzzle/board/Board.h"
#include "puzzle/tutorial/TutorialStep.h"

#include <QVariantList>

namespace puzzle {

/// Which parts of the game screen stay lit during a tutorial step.
class TutorialMask : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the game screen")
    Q_PROPERTY(bool shown MEMBER _shown NOTIFY changed)
    Q_PROPERTY(bool story READ Story NOTIFY changed)
    Q_PROPERTY(bool clues READ Clues NOTIFY changed)
    Q_PROPERTY(bool switcher READ Switcher NOTIFY changed)

public:
    TutorialMask();

    bool Story() const { return _lit.UnmaskStoryBlock; }
    bool Clues() const { return _lit.UnmaskCluesSection; }
    bool Switcher() const { return _lit.UnmaskSwitcher; }
    /// The lit cells and titles, as rectangles of the canvas.
    Q_INVOKABLE QVariantList BoardAreas(puzzle::Board* board) const;

private:
    bool _shown = false;
    MaskEventArgs _lit;
    platform::Scope _scope;
};

}
