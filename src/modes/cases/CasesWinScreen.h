/*
 * Reveals a clue once a case level is won. ShowPanel sets the flag and the picture, and only when
 * the panel carries win data and the selected difficulty is that of the cases; QML reads both as
 * properties. GoToCases ends the panel's use: it disposes of the level, opens the cases and hides
 * the panel.
 */
#pragma once

#include "framework/panels/UIPanel.h"
#include "modes/cases/CasesArt.h"
#include "platform/Container.h"

namespace platform {
class BackKey;
}

namespace framework {
class AudioManager;
}

namespace contracts {
class IMainMediator;
}

namespace data {
class ICommonSaveData;
}

namespace modes {

/// The result of a won case level: its clue comes to light.
class CasesWinScreen : public framework::UIPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the panel manager")
    Q_PROPERTY(bool shown READ IsShown NOTIFY changed)
    Q_PROPERTY(modes::CluePicture picture MEMBER _picture NOTIFY changed)

public:
    CasesWinScreen(platform::Lazy<contracts::IMainMediator> mediator, const data::ICommonSaveData& common,
                   const CasesParams& params, framework::AudioManager& audio, platform::BackKey& backKey)
        : _mediator(mediator), _common(common), _params(params), _audio(audio), _backKey(backKey)
    {}

    void ShowPanel(bool showInstant) override;
    bool IsShown() const { return _shown; }

    Q_INVOKABLE void GoToCases();

private:
    // Only GoToCases dereferences it; the constructor merely stores it.
    platform::Lazy<contracts::IMainMediator> _mediator;
    const data::ICommonSaveData& _common;
    const CasesParams& _params;
    framework::AudioManager& _audio;
    platform::BackKey& _backKey;
    bool _shown = false;
    CluePicture _picture;
};

}
