/*
 * Carries out the panel operations as coroutines that call back into the manager to load, create
 * and destroy panels. Execute starts Run, which waits a frame, awaits the subclass's Start and
 * reports its result; an exception counts as failure. Panels are held through QPointer, because
 * one may be destroyed while a command waits for a frame.
 */
#include "framework/panels/PanelCommands.h"

#include "framework/panels/UIManager.h"

namespace framework {

using namespace platform;

void PanelCommand::Execute()
{
    _work.Run(Run());
}

void PanelCommand::Cancel()
{
    _canceled = true;
    // The pending work is dropped before completion is reported, so that Run cannot complete the
    // command a second time.
    _work.Clear();
    OnCompleted(false);
}

Routine PanelCommand::Run()
{
    co_await NextFrame();
    bool success = false;
    try {
        success = co_await Start();
    } catch (...) {
        Log::CurrentException();
    }
    OnCompleted(success);
}

Task<bool> LoadPanelCommand::Start()
{
    co_return _manager.LoadView(PanelId());
}

Task<bool> ShowPanelCommand::Start()
{
    if (!_manager.LoadView(PanelId()))
        co_return false;
    PanelLoadedEvent.Raise();

    _panel = &_manager.CreatePanel(PanelId(), _options.InjectContainer);
    const bool started = Guarded([this] {
        _panel->Initialize(_data);
        _manager.CreateView(*_panel);
        _panel->ShowPanel(_options.Instant);
    });
    // A panel that threw while being set up is already owned by the manager, so it has to be
    // destroyed here.
    if (!started) {
        _manager.DestroyPanel(*_panel);
        co_return false;
    }

    // Waits until the panel reports Show, or until it is destroyed, in which case the show fails.
    do
        co_await NextFrame();
    while (_panel && _panel->State() != UIPanel::PanelState::Show);
    co_return !_panel.isNull();
}

Task<bool> UpdatePanelCommand::Start()
{
    if (_panel)
        _panel->UpdatePanel(_data);
    co_return true;
}

Task<bool> HidePanelCommand::Start()
{
    if (_panel && Guarded([this] { _panel->HidePanel(_instant); })) {
        do
            co_await NextFrame();
        while (_panel && _panel->State() != UIPanel::PanelState::Hide);
    }
    co_await NextFrame();
    // Reached even if HidePanel threw, so a broken animation does not keep the panel loaded. The
    // pointer is checked again because frames have passed.
    if (_panel)
        _manager.DestroyPanel(*_panel);
    co_return true;
}

Task<bool> UnloadPanelCommand::Start()
{
    if (_panel)
        _manager.DestroyPanel(*_panel);
    co_return true;
}

Task<bool> ChangePanelCommand::Start()
{
    bool shown = false;
    Scope listeners;
    // The old panel is dismissed only once the new view has loaded, so a failed load leaves it in
    // place.
    listeners.Listen(_show.PanelLoadedEvent, [this] {
        if (_panel)
            _manager.Dismiss(*_panel, _instant);
    });
    listeners.Listen(_show.Completed, [&shown](ICommand&, bool success) { shown = success; });
    _show.Execute();
    co_await Next(_show.Completed);
    // From here Panel() is the new panel, which the manager lists on success, while PanelId()
    // still names the old one.
    _panel = _show.Panel();
    co_return shown;
}

}
