/*
 * Decides where the player goes after a win and starts the way there. A caller asks LeadsToMenu
 * first and then takes either GoToMainMenu or GotoNextLevel. The latter writes its choice into the
 * shared save data before it relaunches, since the relaunch call names only a placement and no
 * level.
 */
#include "economy/rewards/WinNavigation.h"

#include "contracts/IAdManager.h"
#include "contracts/IBlockPuzzleParams.h"
#include "contracts/IGameState.h"
#include "contracts/IMainMediator.h"
#include "data/config/CommonGameConfig.h"
#include "data/levels/ILevelMapWrapper.h"
#include "data/saves/ICommonSaveData.h"

namespace economy {

using namespace contracts;

bool WinNavigation::LeadsToMenu() const
{
    if (_levelMap.IsTutorial(_level.LevelData().Id) && _levelMap.IsPassedLastTutorial())
        return true;
    // With chapters enabled, having no chapter level to play leaves nothing to start, so the menu
    // is the only way on.
    return _chapters->Enabled() && !_common.GetBlockPuzzleSaveData().GetDataForPlayLevel();
}

bool WinNavigation::LeadsToRandomLevel(Difficulty passedDifficulty) const
{
    // A next difficulty equal to the passed one means there is no further one to move on to.
    return _config.RandomLevelMode() && _levelMap.GetNextDifficulty(passedDifficulty) == passedDifficulty &&
           _levelMap.IsCompletedDifficulty(passedDifficulty);
}

void WinNavigation::GoToMainMenu(Difficulty passedDifficulty, platform::Action done)
{
    // The callback uses `this`, so the navigation object must live until the ad service has called
    // back.
    _ads.ShowInterstitial(AdPlacementName::WinScreenMain, [this, passedDifficulty, done = std::move(done)] {
        if (_common.StartSectionType() == StartSectionType::Cases && passedDifficulty == Difficulty::Tutorial)
            _mediator.ShowCases();
        else
            _mediator.GoToMainMenu();
        done();
    });
}

void WinNavigation::GotoNextLevel(bool enabledInterstitial)
{
    if (_common.SelectedDifficulty() == Difficulty::BlockPuzzle)
        SelectChapterLevel();
    else
        SelectNextLevel();

    const auto relaunch = [this] { _mediator.RelaunchLevel(IGameState::PlacementStartGameWinScreen); };
    // An interstitial needs both the caller's consent and the configuration's; otherwise the level
    // starts directly.
    if (enabledInterstitial && _config.IsGameScreenWinAdsEnabled.ReadForPlatform<bool>())
        _ads.ShowInterstitial(AdPlacementName::GameScreenWin, relaunch);
    else
        relaunch();
}

void WinNavigation::SelectChapterLevel()
{
    const auto next = _common.GetBlockPuzzleSaveData().GetDataForPlayLevel();
    // The earlier selection stays as it is. With chapters enabled, LeadsToMenu catches this case
    // beforehand.
    if (!next)
        return;
    const int index = _chapters->GetLevelIndexForPlay(next->StoryNumber, next->ChapterNumber, next->LevelsCompleted);
    _common.SetSelectedLevelIndex(index);
    IGameState::level_override = index;
    _common.SetGameCustomMode(GameCustomMode::ROVOV_IRIDU);
}

void WinNavigation::SelectNextLevel()
{
    const auto levelId = _level.LevelData().Id;
    const auto difficulty = _levelMap.GetLevelDifficulty(levelId);
    const int following = _levelMap.GetLevelLocation(levelId) + 1;
    // From location 4 this selects 5, provided that a level exists there and the difficulty isn't
    // completed yet.
    if (_levelMap.HasLevelAt(difficulty, following) && !_levelMap.IsCompletedDifficulty(difficulty)) {
        _common.SetSelectedLevelIndex(following);
        return;
    }

    const auto next = _levelMap.GetNextDifficulty(difficulty);
    _common.SetSelectedDifficulty(next);
    // Random mode with no further difficulty replays the current level of the same one. A new
    // difficulty starts at index 0, as does the same one without random mode.
    const bool replaysAtRandom = _config.RandomLevelMode() && next == difficulty;
    _common.SetSelectedLevelIndex(
        replaysAtRandom ? _levelMap.GetLevelIndex(difficulty, _levelMap.GetCurrentLevel(difficulty).Id) : 0);
}

}
