#pragma once

#include "framework/panels/UIPanel.h"
#include "puzzle/hud/SkipLevelButton.h"

namespace puzzle {

class ILevelValidatorParams;
class LevelRestart;

/// Interrupts a level: resume, restart, skip, settings, or back to the menu.
class PauseMenu : public framework::UIPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the panel manager")
    Q_PROPERTY(bool tutorial MEMBER _tutorial CONSTANT)
    Q_PROPERTY(bool canLeave READ CanLeave CONSTANT)
    Q_PROPERTY(puzzle::SkipLevelButton* skip READ Skip CONSTANT)

public:
    PauseMenu(HudServices& services, LevelRestart& restart, ILevelValidatorParams& clueRules,
              std::unique_ptr<SkipLevelButton> skip);

    void ShowPanel(bool showInstant) override;

    /// There is no menu to return to until the tutorial has been finished once.
    bool CanLeave() const;
    SkipLevelButton* Skip() const { return _skip.get(); }

    Q_INVOKABLE void Hide() { InvokeHidePanel(); }
    Q_INVOKABLE void GoToMainMenu();
    Q_INVOKABLE void GoToSettings();
    Q_INVOKABLE void Restart();
    Q_INVOKABLE void RestartTutorial();

private:
    HudServices& _services;
    LevelRestart& _restart;
    ILevelValidatorParams& _clueRules;
    std::unique_ptr<SkipLevelButton> _skip;
    bool _tutorial;
};

}
