/*
 * Keeps input off from construction until the pause after Appear is over, then starts the fade,
 * takes input and plays the sound.
 */
#include "modes/widgets/ResultScreen.h"

#include "framework/sound/AudioManager.h"

namespace modes {

ResultScreen::ResultScreen(framework::AudioManager& audio) : _audio(audio)
{
    DeactivateScreen();
}

void ResultScreen::Appear()
{
    WhileShown().After(FadeInDelay, [this] {
        Set(_appearing, true);
        SetInteractable(true);
        _audio.PlayOnce("win");
    });
}

}
