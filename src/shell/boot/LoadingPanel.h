#pragma once

#include "framework/panels/UIManager.h"

namespace shell {

/// Blocks input at once but shows its spinner only when the wait drags on, and then long enough not to flicker.
class LoadingPanel : public framework::UIPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the panel manager")
    Q_PROPERTY(bool showLoading MEMBER _showLoading NOTIFY changed)

public:
    void ShowPanel(bool showInstant) override;
    void HidePanel(bool hideInstant) override;

    platform::Observable<bool> CanHide{true};
    platform::Event<bool> TriggerVisual;

private:
    void ShowVisual();

    bool _showLoading = false;
};

/// Tells when the loading panel may be hidden.
class UILoadingAwaiter {
public:
    explicit UILoadingAwaiter(framework::UIManager& ui);

    /// Calls back at once unless the spinner has only just appeared.
    void Wait(platform::Action callback);

    platform::Event<> LoadingVisualShow;
    platform::Event<> LoadingVisualHide;

private:
    void Track(LoadingPanel& panel);
    void Release();

    QPointer<LoadingPanel> _panel;
    std::vector<platform::Action> _callbacks;
    platform::Scope _panelListeners;
    platform::Scope _scope;
};

}
