#pragma once

#include "framework/commands/AbstractCommand.h"
#include "framework/panels/UIPanel.h"

#include <QPointer>

namespace platform {
class Container;
}

namespace framework {

/// One operation of the panel manager. Its work starts on the frame after `Execute`.
class PanelCommand : public AbstractCommand {
public:
    void Execute() final;
    std::string Name() const final { return "PanelCommand " + _panelId; }
    /// Completes with failure at once.
    void Cancel();

    const std::string& PanelId() const { return _panelId; }
    /// Null before the panel exists and after it is gone.
    UIPanel* Panel() const { return _panel; }
    bool Canceled() const { return _canceled; }

protected:
    PanelCommand(UIManager& manager, std::string panelId) : _manager(manager), _panelId(std::move(panelId)) {}
    PanelCommand(UIManager& manager, UIPanel& panel) : _manager(manager), _panel(&panel), _panelId(panel.PanelId()) {}

    /// The work; returns whether it succeeded.
    virtual platform::Task<bool> Start() = 0;

    UIManager& _manager;
    QPointer<UIPanel> _panel;

private:
    platform::Routine Run();

    std::string _panelId;
    bool _canceled = false;
    platform::Scope _work;
};

struct ShowOptions {
    /// Runs only when this very request has shown the panel.
    platform::Action OnShown = {};
    bool Instant = false;
    /// Creates the panel in place of the manager's own container.
    platform::Container* InjectContainer = nullptr;
};

class LoadPanelCommand final : public PanelCommand {
public:
    LoadPanelCommand(UIManager& manager, std::string panelId) : PanelCommand(manager, std::move(panelId)) {}

private:
    platform::Task<bool> Start() override;
};

class ShowPanelCommand final : public PanelCommand {
public:
    ShowPanelCommand(UIManager& manager, std::string panelId, UIPanelData data, ShowOptions options)
        : PanelCommand(manager, std::move(panelId)), _data(std::move(data)), _options(std::move(options))
    {}

    /// Raised when the view has loaded, before the panel is created.
    platform::Event<> PanelLoadedEvent;

private:
    platform::Task<bool> Start() override;

    UIPanelData _data;
    ShowOptions _options;
};

class UpdatePanelCommand final : public PanelCommand {
public:
    UpdatePanelCommand(UIManager& manager, UIPanel& panel, UIPanelData data)
        : PanelCommand(manager, panel), _data(std::move(data))
    {}

private:
    platform::Task<bool> Start() override;

    UIPanelData _data;
};

/// Animates a panel out, then unloads it.
class HidePanelCommand final : public PanelCommand {
public:
    HidePanelCommand(UIManager& manager, UIPanel& panel, bool instant) : PanelCommand(manager, panel), _instant(instant)
    {}

private:
    platform::Task<bool> Start() override;

    bool _instant;
};

class UnloadPanelCommand final : public PanelCommand {
public:
    UnloadPanelCommand(UIManager& manager, UIPanel& panel) : PanelCommand(manager, panel) {}

private:
    platform::Task<bool> Start() override;
};

/// Shows a new panel, and hides the old one as soon as the new one has loaded. Its id is the old panel's.
class ChangePanelCommand final : public PanelCommand {
public:
    ChangePanelCommand(UIManager& manager, UIPanel& panel, std::string showingPanelId, UIPanelData data,
                       const ShowOptions& options)
        : PanelCommand(manager, panel),
          _show(manager, std::move(showingPanelId), std::move(data), options),
          _instant(options.Instant)
    {}

private:
    platform::Task<bool> Start() override;

    ShowPanelCommand _show;
    bool _instant;
};

}
