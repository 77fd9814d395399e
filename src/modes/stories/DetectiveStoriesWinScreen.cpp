/*
 * Shows the picture part won by a story level and leads on to another level or back to the story
 * screen. Initialize takes the picture snapshot, and ShowPanel reports a finished picture and
 * starts the appearance. The ways out end in GotoGame or GotoSceneDetectiveStories, which both
 * deactivate the screen before asking for an ad or moving on.
 */
#include "modes/stories/DetectiveStoriesWinScreen.h"

#include "contracts/IAdManager.h"
#include "contracts/IAnalyticsManager.h"
#include "contracts/IGameState.h"
#include "contracts/IMainMediator.h"
#include "data/config/CommonGameConfig.h"
#include "data/levels/ILevelMapWrapper.h"
#include "data/saves/ICommonSaveData.h"
#include "modes/stories/DetectiveStoriesMenu.h"
#include "modes/stories/DetectiveStoriesParams.h"

namespace modes {

using namespace contracts;

DetectiveStoriesWinScreen::DetectiveStoriesWinScreen(
    framework::AudioManager& audio, const DetectiveStoriesParams& params, data::ICommonSaveData& common,
    const data::ILevelMapWrapper& levelMap, const data::CommonGameConfig& config, const IGameState& level,
    IAdManager& ads, IAnalyticsManager& analytics, IMainMediator& mediator)
    : ResultScreen(audio),
      _params(params),
      _common(common),
      _levelMap(levelMap),
      _config(config),
      _level(level),
      _ads(ads),
      _analytics(analytics),
      _mediator(mediator)
{}

void DetectiveStoriesWinScreen::Initialize(const framework::UIPanelData& data)
{
    ResultScreen::Initialize(data);
    // Without an event the picture keeps its defaults; Parts is 0 there, so IsComplete is false
    // and ShowPanel does not reach CurrentEvent()->id.
    if (!_params.CurrentEvent())
        return;
    _picture = DetectiveStoriesPicture::Of(_params, _params.LastCompletedLevelPictureIndex);
    _pictureNumber = _params.GetPartNumber(_params.LastCompletedLevelPictureIndex);
}

void DetectiveStoriesWinScreen::ShowPanel(bool showInstant)
{
    ResultScreen::ShowPanel(showInstant);
    if (!DataAs<WinData>() || _common.SelectedDifficulty() != Difficulty::Stories)
        return;
    if (_picture.IsComplete()) {
        const int index = _params.LastCompletedLevelPictureIndex;
        // Stages are counted from 1, so picture index 0 is reported as stage 1.
        _analytics.ds_stage_finished(_params.CurrentEvent()->id, index + 1);
        // A static field, so the value outlasts this screen and needs no menu object to exist yet.
        DetectiveStoriesMenu::IndexRewardForShowing = index;
    }
    Appear();
}

void DetectiveStoriesWinScreen::Continue()
{
    _common.SetSelectedLevelIndex(_common.SelectedLevelIndex() + 1);
    GotoGame();
}

void DetectiveStoriesWinScreen::NextLevel()
{
    const auto levelId = _level.LevelData().Id;
    // For a level at location 4, next is 5. If the map has it in that level's difficulty, index 5
    // is selected; otherwise the selection becomes Stories at index 0.
    const int next = _levelMap.GetLevelLocation(levelId) + 1;
    const bool hasNext = _levelMap.HasLevelAt(_levelMap.GetLevelDifficulty(levelId), next);
    if (!hasNext)
        _common.SetSelectedDifficulty(Difficulty::Stories);
    _common.SetSelectedLevelIndex(hasNext ? next : 0);
    GotoGame();
}

void DetectiveStoriesWinScreen::GotoGame()
{
    DeactivateScreen();
    // Captures the mediator rather than this, because the panel is hidden right after the ad is
    // requested and the callback may run later.
    const auto relaunch = [&mediator = _mediator] { mediator.RelaunchLevel(IGameState::PlacementStartGameWinScreen); };
    if (_config.IsGameScreenWinAdsEnabled.ReadForPlatform<bool>())
        _ads.ShowInterstitial(AdPlacementName::GameScreenWin, relaunch);
    else
        relaunch();
    InvokeHidePanel();
}

void DetectiveStoriesWinScreen::GotoSceneDetectiveStories()
{
    DeactivateScreen();
    // Guarded because the callback uses this. Unlike in GotoGame, hiding happens inside the
    // callback, just before the story screen is shown.
    _ads.ShowInterstitial(AdPlacementName::WinScreenMain, WhileLoaded().Guard([this] {
        InvokeHidePanel();
        _mediator.ShowDetectiveStories();
    }));
}

}
