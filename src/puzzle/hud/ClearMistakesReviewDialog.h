/*
 * Holds the count and the visibility that a QML dialog binds to; the hint's event opens it and the
 * view closes it through Hide.
 */
#pragma once

#include "framework/stage/ViewModel.h"
#include "platform/Scope.h"

namespace framework {
class AudioManager;
}

namespace puzzle {

/// Tells how many wrong marks the clear-mistakes hint found.
class ClearMistakesReviewDialog : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the game screen")
    Q_PROPERTY(bool shown READ IsShown NOTIFY changed)
    Q_PROPERTY(int mistakes MEMBER _mistakes NOTIFY changed)

public:
    explicit ClearMistakesReviewDialog(framework::AudioManager& audio);

    bool IsShown() const { return _shown; }
    void Show(int mistakes);
    // The count is kept, so the text does not change while the dialog closes.
    Q_INVOKABLE void Hide() { Set(_shown, false); }

private:
    framework::AudioManager& _audio;
    bool _shown = false;
    int _mistakes = 0;
    // Declared last so that it is destroyed first, before the fields its callbacks use.
    platform::Scope _scope;
};

}
