/*
 * Selects the level after a won one, then relaunches, with an interstitial in between when the
 * setting is on. Selection comes first because the relaunch call carries no level of its own.
 */
#include "puzzle/hud/NextLevelRule.h"

#include "contracts/IBlockPuzzleParams.h"
#include "data/config/CommonGameConfig.h"
#include "puzzle/hud/HudServices.h"
#include "puzzle/session/GameState.h"

namespace puzzle {

using namespace contracts;

void NextLevelRule::Play(LevelLocation won)
{
    if (_services.IsSelected(Difficulty::BlockPuzzle))
        SelectInChapter();
    else
        SelectAfter(won);

    // Captures the mediator instead of this object, so the callback does not depend on the rule
    // outliving the ad.
    const auto relaunch = [&mediator = _services.Mediator] {
        mediator.RelaunchLevel(GameState::PlacementStartGameWinScreen);
    };
    if (_config.IsGameScreenWinAdsEnabled.ReadForPlatform<bool>())
        _services.Ads.ShowInterstitial(AdPlacementName::GameScreenWin, relaunch);
    else
        relaunch();
}

bool NextLevelRule::IsRandom(Difficulty difficulty) const
{
    // All three must hold: random mode is on, the section leads back to itself, and it is
    // completed.
    return _config.RandomLevelMode() && _services.Map.GetNextDifficulty(difficulty) == difficulty &&
           _services.Map.IsCompletedDifficulty(difficulty);
}

void NextLevelRule::SelectInChapter()
{
    auto& common = _services.Common;
    const auto chapter = common.GetBlockPuzzleSaveData().GetDataForPlayLevel();
    // Without a chapter to play the selection stays as it was, and Play still relaunches.
    if (!chapter)
        return;
    const int index =
        _blockPuzzle->GetLevelIndexForPlay(chapter->StoryNumber, chapter->ChapterNumber, chapter->LevelsCompleted);
    common.SetSelectedLevelIndex(index);
    GameState::level_override = index;
    common.SetGameCustomMode(GameCustomMode::ROVOV_IRIDU);
}

void NextLevelRule::SelectAfter(LevelLocation won)
{
    auto& map = _services.Map;
    auto& common = _services.Common;
    // After index 4 comes 5, if it exists and the section is not completed. The selected
    // difficulty is left alone here.
    if (map.HasLevelAt(won.Difficulty, won.Index + 1) && !map.IsCompletedDifficulty(won.Difficulty)) {
        common.SetSelectedLevelIndex(won.Index + 1);
        return;
    }
    const auto next = map.GetNextDifficulty(won.Difficulty);
    common.SetSelectedDifficulty(next);
    // A section that follows itself in random mode continues at its current level; otherwise the
    // next section starts at index 0.
    const bool repeats = _config.RandomLevelMode() && next == won.Difficulty;
    common.SetSelectedLevelIndex(repeats ? map.GetLevelIndex(next, map.GetCurrentLevel(next).Id) : 0);
}

}
