#pragma once

#include "framework/stage/Stage.h"
#include "framework/stage/ViewModel.h"
#include "framework/utils/SubscribersContainer.h"
#include "platform/Event.h"

#include <any>

namespace framework {

class UIManager;
class UIPanel;
class UIPanelAnimator;

/// A panel's payload: any copyable record, or nothing.
using UIPanelData = std::any;

struct ShowPanelSignal {
    UIPanel& Panel;
};

struct HidePanelSignal {
    UIPanel& Panel;
};

/// A screen or dialog. Each showing has a new instance, which goes through: constructor, `Initialize`, creation of its
/// view, `ShowPanel`, any `UpdatePanel`, `HidePanel`, `DeInitialize`. An override calls the base.
class UIPanel : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the panel manager")
    Q_PROPERTY(bool interactable READ IsInteractable NOTIFY interactableChanged)

public:
    enum class PanelState { Hide, Show, Hiding, Showing };
    enum class SubscriptionStage { None, Inactive, Show };

    virtual void Initialize(const UIPanelData& data);
    virtual void UpdatePanel(const UIPanelData& data);
    virtual void DeInitialize();
    virtual void ShowPanel(bool showInstant);
    virtual void HidePanel(bool hideInstant);

    /// How a panel closes itself. `hideAction` runs when the panel is gone, so it must not capture it.
    void InvokeHidePanel(platform::Action hideAction = {}, bool hideInstant = false);

    const std::string& PanelId() const { return _panelId; }
    PanelState State() const { return _state; }
    SubscriptionStage CurrentSubscriptionStage() const { return _stage; }
    /// A panel takes input from the end of its show until its hide is asked for, unless it has switched that off.
    bool IsInteractable() const { return _listed && _interactable; }
    QQuickItem* ViewItem() const { return _view.Item(); }

Q_SIGNALS:
    void interactableChanged();

protected:
    /// Runs every frame while the panel is shown and ticking.
    virtual void Tick(double /*seconds*/) {}
    /// Ticking keeps the game awake, so it is on only while something moves.
    void SetTicking(bool ticking);
    void SetInteractable(bool interactable);

    /// The payload, or a blank one when there is none. Throws when it has another type.
    template <class T>
    T DataOrDefault() const
    {
        return _data.has_value() ? std::any_cast<T>(_data) : T{};
    }

    /// The payload; null when there is none of this type.
    template <class T>
    const T* DataAs() const
    {
        return std::any_cast<T>(&_data);
    }

    /// Ends when the hide starts.
    platform::Scope& WhileShown() { return Subscribers.Group("Show"); }
    /// Ends when the panel is unloaded.
    platform::Scope& WhileLoaded() { return Subscribers.Group("Inactive"); }

    /// Listens until the current stage ends.
    template <class Source, class Handler>
    void Subscribe(const Source& source, Handler handler)
    {
        CurrentStage().Listen(source, std::move(handler));
    }

    void FreeSubscribers() { CurrentStage().Clear(); }

    SubscribersContainer Subscribers;

private:
    friend class UIManager;

    platform::Scope& CurrentStage() { return _stage == SubscriptionStage::Show ? WhileShown() : WhileLoaded(); }
    /// Tells the panel whether it is among the manager's shown panels.
    void SetListed(bool listed);
    void UpdateTicks();
    void Animate(PanelState target, bool instant);
    platform::Routine AnimationCoroutine(PanelState target, bool instant);

    UIManager* _manager = nullptr;
    std::string _panelId;
    UIPanelData _data;
    PanelState _state = PanelState::Hide;
    SubscriptionStage _stage = SubscriptionStage::None;
    bool _listed = false;
    bool _leaving = false;
    bool _interactable = true;
    bool _ticking = false;
    View _view;
    platform::Scope _ticks;
    platform::Scope _animation;
};

}
