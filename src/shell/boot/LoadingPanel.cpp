/*
 * Delays the loading visual and lets other code wait until it may be hidden. The panel publishes
 * its state through CanHide and TriggerVisual, and UILoadingAwaiter follows the panel shown last
 * and runs the waiting callbacks when hiding is allowed.
 */
#include "shell/boot/LoadingPanel.h"

namespace shell {

namespace {

constexpr double DelayBeforeShow = 0.5;
constexpr double MinShowLoadingDuration = 0.5;
constexpr double HalfTheFade = 0.1;

}

void LoadingPanel::ShowPanel(bool showInstant)
{
    UIPanel::ShowPanel(showInstant);
    // A panel hidden within half a second never shows its visual.
    WhileShown().After(DelayBeforeShow, [this] { ShowVisual(); });
}

void LoadingPanel::HidePanel(bool hideInstant)
{
    if (_showLoading)
        TriggerVisual.Raise(false);
    UIPanel::HidePanel(hideInstant);
}

void LoadingPanel::ShowVisual()
{
    Set(_showLoading, true);
    // Once visible, it stays for at least 0.5 seconds: shown at 0.5, it may be hidden from 1.0.
    CanHide.Set(false);
    WhileShown().After(HalfTheFade, [this] { TriggerVisual.Raise(true); });
    WhileShown().After(MinShowLoadingDuration, [this] { CanHide.Set(true); });
}

UILoadingAwaiter::UILoadingAwaiter(framework::UIManager& ui)
{
    _scope.Listen(ui.ShowStarted, [this](const framework::ShowPanelSignal& signal) {
        if (auto* panel = qobject_cast<LoadingPanel*>(&signal.Panel))
            Track(*panel);
    });
    _scope.Listen(ui.HideStarted, [this](const framework::HidePanelSignal& signal) {
        if (&signal.Panel != _panel)
            return;
        _panel = nullptr;
        _panelListeners.Clear();
        Release();
    });
}

void UILoadingAwaiter::Wait(platform::Action callback)
{
    _callbacks.push_back(std::move(callback));
    // With no panel on screen there is nothing to wait for, so the callback runs at once.
    if (!_panel || _panel->CanHide.Value())
        Release();
}

void UILoadingAwaiter::Track(LoadingPanel& panel)
{
    _panel = &panel;
    _panelListeners.Clear();
    _panelListeners.Listen(panel.TriggerVisual,
                           [this](bool up) { (up ? LoadingVisualShow : LoadingVisualHide).Raise(); });
    _panelListeners.Listen(panel.CanHide, [this](bool canHide) {
        if (canHide)
            Release();
    });
}

void UILoadingAwaiter::Release()
{
    // The list is emptied first, so a callback that calls Wait adds to a new list and not to the
    // one being walked.
    for (const auto& callback : std::exchange(_callbacks, {}))
        callback();
}

}
