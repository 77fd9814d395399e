/*
 * Turns requests about panels into commands, keeps those commands alive while they run and tracks
 * the panels they work on. Two collections must not be confused: _loaded owns each panel from
 * creation to destruction, while _panels maps an id to the instance that counts as shown. A panel
 * enters _panels when its show completes and leaves it as soon as its hide is requested, so one
 * that is animating may be loaded without being listed. Public methods launch commands, and the
 * commands come back through the private methods to create, dismiss and destroy panels.
 */
#include "framework/panels/UIManager.h"

#include <algorithm>

namespace framework {

using namespace platform;

UIManager::UIManager(Container& container, UIPanels& registry, Stage& stage)
    : _container(container), _registry(registry), _stage(stage)
{}

template <class Command>
Command& UIManager::Launch(std::unique_ptr<Command> command, const std::function<void(PanelCommand&, bool)>& completed)
{
    auto& launched = *command;
    auto completion = launched.Completed.Subscribe([this, &launched, completed](ICommand&, bool success) {
        // Later, because the command is still running.
        _scope.Post(
            [this] { _operations.remove_if([](const Operation& done) { return done.Command->IsCompleted(); }); });
        if (completed)
            completed(launched, success);
    });
    // Stored before Execute, so the command has an owner and RunningShow can find it from the
    // start. The returned reference is good until the clean-up posted after completion.
    _operations.push_back({std::move(command), std::move(completion)});
    launched.Execute();
    return launched;
}

ShowPanelCommand* UIManager::RunningShow(const std::string& panelId) const
{
    for (const auto& operation : _operations) {
        auto* command = dynamic_cast<ShowPanelCommand*>(operation.Command.get());
        // Finished commands stay in the list until the posted clean-up runs, so they have to be
        // skipped here.
        if (command && !command->IsCompleted() && command->PanelId() == panelId)
            return command;
    }
    return nullptr;
}

PanelCommand& UIManager::ShowPanel(const std::string& panelId, UIPanelData data, ShowOptions options)
{
    if (IsShow(panelId))
        return Launch(std::make_unique<UpdatePanelCommand>(*this, *TryGetPanel(panelId), std::move(data)));
    if (auto* running = RunningShow(panelId))
        return *running;

    // Copied out before the options are moved into the command, which does not call OnShown
    // itself.
    auto onShown = options.OnShown;
    return Launch(std::make_unique<ShowPanelCommand>(*this, panelId, std::move(data), std::move(options)),
                  [this, onShown = std::move(onShown)](PanelCommand& show, bool success) {
                      if (!success)
                          return;
                      // Listed only after the animation, and before the callback, so that the
                      // callback can already look the panel up.
                      List(*show.Panel());
                      if (onShown)
                          Guarded(onShown);
                      EventPanelShow.Raise(show.PanelId());
                  });
}

void UIManager::UpdatePanel(const std::string& panelId, UIPanelData data)
{
    if (auto* panel = TryGetPanel(panelId))
        Launch(std::make_unique<UpdatePanelCommand>(*this, *panel, std::move(data)));
}

void UIManager::HidePanel(const std::string& panelId, Action hideAction, bool hideInstant)
{
    // A running hide belongs to an older instance, so it does not protect one that has been asked for since.
    if (auto* show = RunningShow(panelId)) {
        // Cancelling completes the show with failure, so its callback and event are skipped and
        // the panel is not listed. The command object outlives this call, because its removal is
        // posted. If the panel already exists, it still has to be dismissed.
        show->Cancel();
        if (show->Panel())
            Dismiss(*show->Panel(), false);
    }

    auto* panel = TryGetPanel(panelId);
    if (!panel)
        return;
    auto& hide = Launch(std::make_unique<HidePanelCommand>(*this, *panel, hideInstant),
                        [this, hideAction = std::move(hideAction)](PanelCommand& command, bool success) {
                            if (!success)
                                return;
                            if (hideAction)
                                Guarded(hideAction);
                            EventPanelHide.Raise(command.PanelId());
                        });
    // The hide has not begun yet, since its work waits a frame, so the panel is still alive here.
    // Unlisting it now makes IsShow false at once and keeps a second HidePanel from finding the
    // same instance.
    Unlist(*panel);
    HideRequested.Raise({*panel, hide});
}

void UIManager::ChangePanel(const std::string& shownId, const std::string& newId, UIPanelData data,
                            const ShowOptions& options)
{
    auto* shown = TryGetPanel(shownId);
    if (!shown)
        return;
    // Checked before anything is launched, so a refused change leaves the old panel untouched.
    if (IsShownOrShowing(newId))
        throw std::logic_error(fmt::format("The panel \"{}\" is shown already", newId));

    Launch(std::make_unique<ChangePanelCommand>(*this, *shown, newId, std::move(data), options),
           [this, onShown = options.OnShown](PanelCommand& change, bool success) {
               if (!success)
                   return;
               if (onShown)
                   Guarded(onShown);
               List(*change.Panel());
               EventPanelChange.Raise(change.PanelId());
           });
}

void UIManager::LoadPanel(const std::string& panelId, std::function<void(bool)> onLoadAction)
{
    Launch(std::make_unique<LoadPanelCommand>(*this, panelId),
           [onLoadAction = std::move(onLoadAction)](PanelCommand&, bool success) {
               if (onLoadAction)
                   onLoadAction(success);
           });
}

void UIManager::UnloadPanel(const std::string& panelId)
{
    Launch(std::make_unique<UnloadPanelCommand>(*this, *_panels.at(panelId)));
}

bool UIManager::IsShow(const std::string& panelId) const
{
    const auto* panel = TryGetPanel(panelId);
    // Being listed is not enough: the panel must also have reached the Show state.
    return panel && panel->State() == UIPanel::PanelState::Show;
}

bool UIManager::IsShownOrShowing(const std::string& panelId) const
{
    return IsShow(panelId) || RunningShow(panelId);
}

UIPanel* UIManager::TryGetPanel(const std::string& panelId) const
{
    // Called for its check alone: an unregistered id throws here instead of passing for a panel
    // that is merely absent.
    _registry.Find(panelId);
    const auto found = _panels.find(panelId);
    return found != _panels.end() ? found->second : nullptr;
}

void UIManager::Dispose()
{
    // Goes through _loaded rather than _panels, because panels in mid-show or mid-hide are not
    // listed. Each DestroyPanel erases its entry, which ends the loop.
    while (!_loaded.empty())
        DestroyPanel(*_loaded.back());
    _operations.clear();
}

bool UIManager::LoadView(const std::string& panelId)
{
    return _stage.Load(_registry.Find(panelId).Qml);
}

UIPanel& UIManager::CreatePanel(const std::string& panelId, Container* container)
{
    // An injected container takes the place of the manager's own for this one panel.
    auto panel = _registry.Find(panelId).Create(container ? *container : _container);
    // Both fields are set before the show command calls Initialize, and CreateView and List rely
    // on the id.
    panel->_manager = this;
    panel->_panelId = panelId;
    // The reference is to the panel itself, not to its slot in the vector, so it stays valid when
    // _loaded grows.
    return *_loaded.emplace_back(std::move(panel));
}

void UIManager::CreateView(UIPanel& panel)
{
    const auto& entry = _registry.Find(panel.PanelId());
    panel._view = _stage.Show(entry.Qml, entry.Order, {{"panel", QVariant::fromValue(&panel)}});
}

void UIManager::List(UIPanel& panel)
{
    _panels[panel.PanelId()] = &panel;
    panel.SetListed(true);
}

void UIManager::Unlist(UIPanel& panel)
{
    // Matches by pointer and not by id. If an old instance is still hiding while a new one is
    // listed under the same id, destroying the old one must not remove the new one's entry.
    std::erase_if(_panels, [&panel](const auto& entry) { return entry.second == &panel; });
    panel.SetListed(false);
}

void UIManager::Dismiss(UIPanel& panel, bool instant)
{
    // Unlisted first, so the panel stops counting as shown before its animation starts.
    Unlist(panel);
    Launch(std::make_unique<HidePanelCommand>(*this, panel, instant));
}

void UIManager::DestroyPanel(UIPanel& panel)
{
    Unlist(panel);
    // The view goes first, so that no binding reads a panel that has let go of its data.
    panel._view = {};
    // Guarded, so that a panel that throws while letting go is still removed below.
    Guarded([&panel] { panel.DeInitialize(); });
    const auto owner = std::ranges::find(_loaded, &panel, &std::unique_ptr<UIPanel>::get);
    // The panel must be in _loaded. Ownership moves to a local, so its destructor runs at the end
    // of this function, when _loaded no longer has an entry for it.
    const auto destroyed = std::move(*owner);
    _loaded.erase(owner);
}

}
