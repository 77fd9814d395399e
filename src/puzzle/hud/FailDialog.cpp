/*
 * Runs the popup for a lost level, from its delayed reveal to a restart, a revive, a skip or the
 * main menu. Restart closes the panel itself, while the other ways out go through Hide. Both set
 * _closing, after which the back key and a late reward have no effect. The reveal, the unlocking
 * of input and the fade-out are all timed by _fade.
 */
#include "puzzle/hud/FailDialog.h"

#include "platform/BackKey.h"
#include "puzzle/hud/HudServices.h"
#include "puzzle/hud/LevelRestart.h"
#include "puzzle/session/GameState.h"
#include "puzzle/session/LevelSkipService.h"

namespace puzzle {

using namespace contracts;

namespace {

constexpr auto PopupName = "fail_screen";

}

FailDialog::FailDialog(platform::Container& container)
    : _services(container.Resolve<HudServices>()),
      _restart(container.Resolve<LevelRestart>()),
      _skipService(container.Resolve<LevelSkipService>()),
      _backKey(container.Resolve<platform::BackKey>()),
      _skip(container.Create<SkipLevelButton>())
{
    // Input stays off until Show's second timer runs, so a tap meant for the board cannot press a
    // button.
    SetInteractable(false);
}

void FailDialog::Restart()
{
    _closing = true;
    _restart.ReportFailure("fail");
    ReportAction("restart");
    _restart.Prepare();
    _services.Mediator.CloseFadeScreen(false);
    InvokeHidePanel();
    // The relaunch waits for the ad step. Its callback holds the mediator and not this dialog,
    // which is already hidden by then.
    _services.ShowInterstitial(
        AdPlacementName::LooseScreenRestart, AdPlacementName::LooseScreenRestartCases,
        [&mediator = _services.Mediator] { mediator.RelaunchLevel(GameState::PlacementStartGameRestart); });
}

void FailDialog::HideWithoutReward(bool instant)
{
    Hide({}, instant);
}

void FailDialog::Show(double inputDelay)
{
    _services.Analytics.offer_show_popup(PopupName);
    UpdateState();
    Subscribe(_skipService.Skip, [this] { HideWithoutReward(true); });
    // Returns true even while closing, so the press does not go on to a lower taker.
    WhileShown().Own(_backKey.Take(static_cast<int>(framework::Layer::Result), [this] {
        if (!_closing)
            LeaveForMenu();
        return true;
    }));
    _fade.After(FadeInDelay, [this] {
        Set(_revealed, true);
        _services.Audio.PlayOnce("lose");
    });
    // The input delay counts from the reveal, not from the call to Show.
    _fade.After(FadeInDelay + inputDelay, [this] { SetInteractable(true); });
}

void FailDialog::ReportAction(const std::string& action) const
{
    _services.Analytics.offer_action_popup(PopupName, action);
}

void FailDialog::RequestRevive(platform::Action reward)
{
    _services.Game.ReleaseFromLose();
    // The guard ties the reward to this showing of the panel, and the check inside covers the
    // fade-out, when the panel is still up but another way out was chosen.
    auto hideWithReward = [this, reward = std::move(reward)] {
        if (_closing)
            return;
        // The revive is stored before the fade starts, while the reward itself runs only when the
        // fade ends.
        _services.Game.StoreRevive();
        Hide(reward, false);
    };
    _services.Ads.ShowRewarded(BoosterType::ReviveLevel, {.Rewarded = WhileShown().Guard(std::move(hideWithReward))});
}

void FailDialog::Hide(platform::Action onComplete, bool instant)
{
    _closing = true;
    // Cancels a reveal or unlock still pending, which would otherwise bring the dialog back to
    // life as it closes.
    _fade.Clear();
    SetInteractable(false);
    _services.Mediator.CloseFadeScreen(instant);
    Set(_revealed, false);
    if (instant) {
        // An instant close does not run onComplete, so a caller with a reward must pass false, as
        // RequestRevive does.
        InvokeHidePanel({}, true);
        return;
    }
    _fade.After(FadeInDuration, [this, onComplete = std::move(onComplete)] {
        if (onComplete)
            onComplete();
        InvokeHidePanel();
    });
}

void FailDialog::LeaveForMenu()
{
    _services.Game.ClearLevelProgress();
    HideWithoutReward(true);
    _services.Mediator.GoToMainMenu();
}

}
