#pragma once

#include "framework/panels/UIPanel.h"

namespace framework {
class AudioManager;
}

namespace modes {

/// A win screen that fades in after a short pause, and takes input from then until a button is pressed.
class ResultScreen : public framework::UIPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the panel manager")
    /// Turns true as the fade starts.
    Q_PROPERTY(bool appearing MEMBER _appearing NOTIFY changed)

public:
    static constexpr double FadeInDelay = 0.5;

    explicit ResultScreen(framework::AudioManager& audio);

protected:
    void Appear();
    void DeactivateScreen() { SetInteractable(false); }

private:
    framework::AudioManager& _audio;
    bool _appearing = false;
};

}
