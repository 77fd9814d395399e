/*
 * Takes a panel from loading to unloading, along with its payload, subscriptions, frame ticks and
 * animation. A show or hide sets a passing state and starts a coroutine, which plays the animators
 * found in the view and writes the final state once they have arrived. The stage picks the scope
 * that new subscriptions join, so it has to change together with the clearing of those scopes.
 */
#include "framework/panels/UIPanel.h"

#include "framework/panels/UIManager.h"
#include "framework/panels/UIPanelAnimator.h"

#include <QPointer>

#include <algorithm>

namespace framework {

using platform::NextFrame;

namespace {

using Animators = std::vector<QPointer<UIPanelAnimator>>;

void CollectAnimators(QQuickItem& item, Animators& animators)
{
    // An animator that does not follow the panel is left out, but its children are still searched.
    if (auto* animator = qobject_cast<UIPanelAnimator*>(&item); animator && animator->FollowsPanel)
        animators.emplace_back(animator);
    for (auto* child : item.childItems())
        CollectAnimators(*child, animators);
}

}

void UIPanel::Initialize(const UIPanelData& data)
{
    _stage = SubscriptionStage::Inactive;
    _data = data;
}

void UIPanel::UpdatePanel(const UIPanelData& data)
{
    _data = data;
}

void UIPanel::DeInitialize()
{
    _data.reset();
    WhileShown().Clear();
    WhileLoaded().Clear();
    _stage = SubscriptionStage::None;
}

void UIPanel::ShowPanel(bool showInstant)
{
    _stage = SubscriptionStage::Show;
    _state = PanelState::Showing;
    Animate(PanelState::Show, showInstant);
    _manager->ShowStarted.Raise({*this});
}

void UIPanel::HidePanel(bool hideInstant)
{
    _state = PanelState::Hiding;
    Animate(PanelState::Hide, hideInstant);
    WhileShown().Clear();
    _stage = SubscriptionStage::Inactive;
    _manager->HideStarted.Raise({*this});
}

void UIPanel::InvokeHidePanel(platform::Action hideAction, bool hideInstant)
{
    // On its way out it must not close a newer instance of itself.
    if (!_leaving && _state != PanelState::Hiding)
        _manager->HidePanel(_panelId, std::move(hideAction), hideInstant);
}

void UIPanel::SetTicking(bool ticking)
{
    if (std::exchange(_ticking, ticking) != ticking)
        UpdateTicks();
}

void UIPanel::SetInteractable(bool interactable)
{
    _interactable = interactable;
    Q_EMIT interactableChanged();
}

void UIPanel::SetListed(bool listed)
{
    _listed = listed;
    // Both flags start false, so a panel that was never listed does not count as leaving and may
    // already ask to be hidden.
    _leaving = !listed;
    UpdateTicks();
    Q_EMIT interactableChanged();
}

void UIPanel::UpdateTicks()
{
    // Dropping the old callback first keeps it to one Tick per frame, however often this runs.
    _ticks.Clear();
    if (_listed && _ticking)
        _ticks.EveryFrame([this](double seconds) { Tick(seconds); });
}

void UIPanel::Animate(PanelState target, bool instant)
{
    // Ends the earlier run, so a show cut short by a hide cannot write Show over the newer state.
    _animation.Clear();
    _animation.Run(AnimationCoroutine(target, instant));
}

platform::Routine UIPanel::AnimationCoroutine(PanelState target, bool instant)
{
    const bool showing = target == PanelState::Show;
    Animators animators;
    if (_view)
        CollectAnimators(*_view.Item(), animators);

    auto waiting = animators;
    double elapsed = 0;
    const auto playIfDue = [&](const QPointer<UIPanelAnimator>& animator) {
        if (!animator)
            return true;
        // With a delay of 0.5 and frames of 0.2 the sums are 0, 0.2, 0.4 and 0.6, so it starts at
        // 0.6. An instant request waits for its delay too.
        if ((showing ? animator->ShowConfig() : animator->HideConfig())->Delay > elapsed)
            return false;
        showing ? animator->PlayShow(instant) : animator->PlayHide(instant);
        return true;
    };
    // Without animators both loops are skipped, and the state becomes final without waiting for a
    // frame.
    while (!waiting.empty()) {
        std::erase_if(waiting, playIfDue);
        elapsed += co_await NextFrame();
    }

    // An animator that is gone counts as arrived, or the panel would stick.
    const auto hasArrived = [showing](const QPointer<UIPanelAnimator>& animator) {
        return !animator || (showing ? animator->IsShow() : animator->IsHide());
    };
    while (!std::ranges::all_of(animators, hasArrived))
        co_await NextFrame();
    _state = target;
}

}
