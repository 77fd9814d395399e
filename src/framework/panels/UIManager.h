#pragma once

#include "framework/panels/PanelCommands.h"
#include "framework/panels/UIPanels.h"

#include <list>

namespace framework {

struct StartHidePanelSignal {
    UIPanel& Panel;
    HidePanelCommand& Command;
};

/// Shows, updates, replaces and hides panels, by type or by id. Everything it starts happens on later frames.
/// Naming a panel that is not registered throws.
class UIManager final : public platform::IDisposable {
public:
    UIManager(platform::Container& container, UIPanels& registry, Stage& stage);

    /// A shown panel is updated instead, and a show in progress stands for a second request. Neither calls back.
    PanelCommand& ShowPanel(const std::string& panelId, UIPanelData data = {}, ShowOptions options = {});
    void UpdatePanel(const std::string& panelId, UIPanelData data = {});
    /// `hideAction` runs once the panel is gone; not when it was absent, already hiding or still showing.
    void HidePanel(const std::string& panelId, platform::Action hideAction = {}, bool hideInstant = false);
    void ChangePanel(const std::string& shownId, const std::string& newId, UIPanelData data = {},
                     const ShowOptions& options = {});
    /// Compiles the panel's view ahead of its first showing.
    void LoadPanel(const std::string& panelId, std::function<void(bool)> onLoadAction = {});
    /// Removes a shown panel without animation. Throws when it is not shown.
    void UnloadPanel(const std::string& panelId);

    /// False while the panel animates in, and from the moment its hide is asked for.
    bool IsShow(const std::string& panelId) const;
    /// Shown, or asked for and on its way.
    bool IsShownOrShowing(const std::string& panelId) const;
    UIPanel* TryGetPanel(const std::string& panelId) const;

    template <class T>
    PanelCommand& ShowPanel(UIPanelData data = {}, ShowOptions options = {})
    {
        return ShowPanel(Id<T>(), std::move(data), std::move(options));
    }

    template <class T>
    void UpdatePanel(UIPanelData data = {})
    {
        UpdatePanel(Id<T>(), std::move(data));
    }

    template <class T>
    void HidePanel(platform::Action hideAction = {}, bool hideInstant = false)
    {
        HidePanel(Id<T>(), std::move(hideAction), hideInstant);
    }

    template <class Shown, class New>
    void ChangePanel(UIPanelData data = {}, const ShowOptions& options = {})
    {
        ChangePanel(Id<Shown>(), Id<New>(), std::move(data), options);
    }

    template <class T>
    bool IsShow() const
    {
        return IsShow(Id<T>());
    }

    template <class T>
    bool IsShownOrShowing() const
    {
        return IsShownOrShowing(Id<T>());
    }

    template <class T>
    T* TryGetPanel() const
    {
        return qobject_cast<T*>(TryGetPanel(Id<T>()));
    }

    /// Unloads every panel at once, also those in mid-show or mid-hide.
    void Dispose() override;

    /// Each carries a panel's id and follows the completed operation; a change names the panel that was replaced.
    platform::Event<const std::string&> EventPanelShow;
    platform::Event<const std::string&> EventPanelHide;
    platform::Event<const std::string&> EventPanelChange;

    platform::Signal<ShowPanelSignal> ShowStarted;
    platform::Signal<StartHidePanelSignal> HideRequested;
    platform::Signal<HidePanelSignal> HideStarted;

private:
    friend class ChangePanelCommand;
    friend class HidePanelCommand;
    friend class LoadPanelCommand;
    friend class ShowPanelCommand;
    friend class UnloadPanelCommand;

    struct Operation {
        std::unique_ptr<PanelCommand> Command;
        platform::Connection Completion;
    };

    template <class T>
    static std::string Id()
    {
        return PanelIdOf(T::staticMetaObject);
    }

    template <class Command>
    Command& Launch(std::unique_ptr<Command> command, const std::function<void(PanelCommand&, bool)>& completed = {});
    ShowPanelCommand* RunningShow(const std::string& panelId) const;

    bool LoadView(const std::string& panelId);
    UIPanel& CreatePanel(const std::string& panelId, platform::Container* container);
    void CreateView(UIPanel& panel);
    void List(UIPanel& panel);
    void Unlist(UIPanel& panel);
    /// Hides a panel without callback or event.
    void Dismiss(UIPanel& panel, bool instant);
    void DestroyPanel(UIPanel& panel);

    platform::Container& _container;
    UIPanels& _registry;
    Stage& _stage;
    std::vector<std::unique_ptr<UIPanel>> _loaded;
    std::map<std::string, UIPanel*> _panels;
    std::list<Operation> _operations;
    platform::Scope _scope;
};

}
