/*
 * Pays for and applies the clearing of mistakes, either as an ordinary hint or as a revival.
 * UseHint goes through Obtain, while ReviveLevel applies directly, with no payment step and no
 * check for a finished level.
 */
#include "puzzle/hud/HintClearMistakesButton.h"

#include "puzzle/hud/HudServices.h"

namespace puzzle {

using namespace contracts;

namespace {

constexpr auto ActivatedSfx = "swipe";

}

HintClearMistakesButton::HintClearMistakesButton(HudServices& services, economy::ShopParams& shop)
    : HintButton(BoosterType::ClearMistakes, !services.Preferences.LimitMistakes(), services, shop)
{}

void HintClearMistakesButton::UseHint()
{
    _services.Audio.PlayOnce(ActivatedSfx);
    if (!_services.IsLevelFinished())
        Obtain([this] { Apply(BoosterType::ClearMistakes); });
}

void HintClearMistakesButton::ReviveLevel()
{
    _services.Audio.PlayOnce(ActivatedSfx);
    Apply(BoosterType::ReviveLevel);
}

void HintClearMistakesButton::Apply(BoosterType booster)
{
    // The hint is used before Applied is raised, so listeners run after the count was charged.
    _services.Hints.UseHint(booster);
    _services.Analytics.booster_click(booster, IAnalyticsManager::BoosterActionUse, _services.LevelId());
    Applied.Raise(booster == BoosterType::ReviveLevel);
}

}
