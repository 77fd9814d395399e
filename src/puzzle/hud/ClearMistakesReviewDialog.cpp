/*
 * Opens the dialog with a sound half a second after the clear-mistakes hint finishes.
 */
#include "puzzle/hud/ClearMistakesReviewDialog.h"

#include "framework/sound/AudioManager.h"
#include "puzzle/session/GameState.h"

namespace puzzle {

namespace {

constexpr double ShowDelay = 0.5;

}

ClearMistakesReviewDialog::ClearMistakesReviewDialog(framework::AudioManager& audio) : _audio(audio)
{
    _scope.Listen(GameState::ClearMistakesHintFinished, [this](int mistakes) { Show(mistakes); });
}

void ClearMistakesReviewDialog::Show(int mistakes)
{
    // Set before the delay, so the view already has the right number when it appears.
    Set(_mistakes, mistakes);
    _scope.After(ShowDelay, [this] {
        Set(_shown, true);
        _audio.PlayOnce("popup");
    });
}

}
