/*
 * Answers shared questions about the level in play by asking the game, the saves and the
 * preferences afresh on each call.
 */
#include "puzzle/hud/HudServices.h"

#include "puzzle/session/GameState.h"

namespace puzzle {

using namespace contracts;

std::string HudServices::LevelId() const
{
    return Game.LevelData().Id;
}

bool HudServices::IsLevelFinished() const
{
    return GameState::IsFinished();
}

Difficulty HudServices::NumberingSection() const
{
    // The custom mode wins over the map, so such a level is numbered as a block puzzle whatever
    // section the map gives.
    return Common.GameCustomMode() == GameCustomMode::ROVOV_IRIDU ? Difficulty::BlockPuzzle
                                                                  : Map.GetLevelDifficulty(LevelId());
}

bool HudServices::HeaderHasRoom() const
{
    // With limited mistakes an Easy level gets false, a Cases level true.
    return !Preferences.LimitMistakes() || IsSelected(Difficulty::Stories) || IsSelected(Difficulty::Cases);
}

void HudServices::ShowInterstitial(AdPlacementName placement, AdPlacementName inCases, platform::Action then) const
{
    Ads.ShowInterstitial(IsSelected(Difficulty::Cases) ? inCases : placement, std::move(then));
}

void HudServices::LeaveLevel() const
{
    if (IsSelected(Difficulty::Cases))
        Mediator.GoToCasesMenu();
    else
        Mediator.GoToMainMenu();
}

}
