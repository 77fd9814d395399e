/*
 * Compares the saved progress with a minimum, counting the map and the current case season
 * separately and never adding them together.
 */
#include "economy/ads/LevelsPlayed.h"

#include "contracts/ICasesParams.h"
#include "data/saves/ICasesSaveData.h"
#include "data/saves/ICommonSaveData.h"
#include "data/saves/IProgressSaveData.h"

namespace economy {

bool LevelsPlayed::Reach(int minimum) const
{
    // The lazy case parameters are used only when the event and the map have not settled it. With
    // a minimum of 5, map 3 and season 5 pass.
    return _common.GameCustomMode() == contracts::GameCustomMode::CUSTOM_EVENT || OnMap() >= minimum ||
           _cases.GetAmountCompletedLevelsInSeason(_casesParams->CurrentSeasonId()) >= minimum;
}

int LevelsPlayed::OnMap() const
{
    return _progress.TotalMapProgress();
}

}
