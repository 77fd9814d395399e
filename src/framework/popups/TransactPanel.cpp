/*
 * Slides a cover over the screen or away from it. Each update replaces the running move with a new
 * one, which starts from wherever the cover stands and raises the matching event at its end.
 */
#include "framework/popups/TransactPanel.h"

#include "framework/panels/UIManager.h"
#include "platform/Tween.h"

namespace framework {

void TransactPanel::UpdatePanel(const UIPanelData& data)
{
    UIPanel::UpdatePanel(data);
    // The view is dereferenced, so an update must not come before it is created.
    Stage::Raise(*ViewItem());
    // Cancels a move still under way, whose finished event is then not raised.
    WhileLoaded().Clear();
    WhileLoaded().Run(Move(DataOrDefault<TransactData>()));
}

platform::Routine TransactPanel::Move(TransactData request)
{
    constexpr double Duration = 0.4;
    // A cover of 0 is open and 1 is closed; an instant request takes 0 seconds.
    auto slide = platform::Tween(_cover, request.IsOpen ? 0 : 1, request.IsInstant ? 0 : Duration,
                                 platform::Ease::InOutQuad, [this](double cover) { Set(_cover, cover); });
    co_await slide;
    (request.IsOpen ? EventOpenAnimationFinished : EventCloseAnimationFinished).Raise(*this);
    _isShow = !request.IsOpen;
}

void SetTransactPanelOpen(UIManager& uiManager, platform::Scope& scope, bool isHideShadow, bool isInstant,
                          platform::Action onComplete, double delayComplete)
{
    const TransactData data{isHideShadow, isInstant};
    if (uiManager.IsShow<TransactPanel>())
        uiManager.TryGetPanel<TransactPanel>()->UpdatePanel(data);
    else
        uiManager.ShowPanel<TransactPanel>(data, {.Instant = true});
    if (onComplete)
        scope.After(delayComplete, std::move(onComplete));
}

}
