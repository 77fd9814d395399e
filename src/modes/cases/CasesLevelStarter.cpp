/*
 * Writes the chosen level into the saves and the params, then shows an advert and starts the
 * puzzle from its callback. StartLevel gets no level id, so the selection has to be stored before
 * the advert.
 */
#include "modes/cases/CasesLevelStarter.h"

#include "contracts/IAdManager.h"
#include "contracts/IMainMediator.h"
#include "data/levels/ILevelMapWrapper.h"
#include "data/saves/ICasesSaveData.h"
#include "data/saves/ICommonSaveData.h"
#include "modes/cases/CasesParams.h"

namespace modes {

using contracts::AdPlacementName;
using contracts::Difficulty;

void CasesLevelStarter::PlayLevel(const std::string& levelId)
{
    const int seasonId = _params.CurrentSeasonId();
    const int chapterId = _params.CurrentChapterId();

    _common.SetSelectedDifficulty(Difficulty::Cases);
    _common.SetSelectedLevelId(levelId);
    _common.SetSelectedLevelIndex(_map.GetLevelIndex(Difficulty::Cases, levelId, true));
    _cases.SaveLastStartedLevel(seasonId, levelId, false);
    _cases.SaveRecentlyPlayedChapterId(seasonId, chapterId);
    _params.SetCurrentLevel(levelId);

    // A level with stored progress uses the continue placement. One with no record, or a record
    // without progress, counts as a new game.
    const auto* stored = _cases.GetLevel(seasonId, chapterId, levelId);
    _ads->ShowInterstitial(stored && stored->ProgressData ? AdPlacementName::MainMenuContinueGameCases
                                                          : AdPlacementName::MainMenuNewGameCases,
                           _scope.Guard([this] { _mediator->StartLevel("main"); }));
}

}
