#pragma once

#include "framework/panels/UIPanel.h"
#include "puzzle/hud/SkipLevelButton.h"

namespace platform {
class BackKey;
class Container;
}

namespace puzzle {

class LevelRestart;

/// What both lose dialogs do: offer a restart, a way on for a video, and a skip.
class FailDialog : public framework::UIPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the panel manager")
    Q_PROPERTY(bool revealed MEMBER _revealed NOTIFY changed)
    Q_PROPERTY(int fadeDuration READ FadeMilliseconds CONSTANT)
    Q_PROPERTY(puzzle::SkipLevelButton* skip READ Skip CONSTANT)

public:
    void UpdateState() { _skip->UpdateState(); }
    int FadeMilliseconds() const { return static_cast<int>(FadeInDuration * 1000); }
    SkipLevelButton* Skip() const { return _skip.get(); }

    Q_INVOKABLE void Restart();
    Q_INVOKABLE void HideWithoutReward(bool instant);

protected:
    static constexpr double FadeInDelay = 0.5;
    static constexpr double FadeInDuration = 1;

    explicit FailDialog(platform::Container& container);

    /// `inputDelay` counts from the start of the fade.
    void Show(double inputDelay);
    void ReportAction(const std::string& action) const;
    /// Offers the video. If it pays, the dialog fades out and runs `reward`, unless the level has been left.
    void RequestRevive(platform::Action reward);

    HudServices& _services;

private:
    void Hide(platform::Action onComplete, bool instant);
    void LeaveForMenu();

    LevelRestart& _restart;
    LevelSkipService& _skipService;
    platform::BackKey& _backKey;
    std::unique_ptr<SkipLevelButton> _skip;
    bool _revealed = false;
    bool _closing = false;
    platform::Scope _fade;
};

}
