#include "puzzle/session/LevelEnding.h"

#include "data/config/Preferences.h"
#include "framework/stage/Stage.h"
#include "puzzle/session/GameState.h"
#include "puzzle/session/LevelSkipService.h"
#include "puzzle/session/SessionServices.h"

#include <QQuickWindow>

namespace puzzle {

using namespace contracts;
using namespace platform;

namespace {

constexpr QColor WinFadeColor(255, 196, 69);
constexpr QColor LossFadeColor(0, 0, 0, 128);
constexpr float LossFadeDelay = 0.2f;

}

void LevelEnding::Record()
{
    _completedLocation = _completion->Record(LevelId());
}

void LevelEnding::ClearCounters()
{
    _completion->ClearCounters(LevelId());
}

void LevelEnding::ShowWinFadeScreen()
{
    IGameState::GameWonEvent.Raise(_completedLocation.Difficulty, _completedLocation.Index);
    ReportCompletion(false);
    ShowGoldFade([this] {
        _services.Ads->ShowInterstitial(AdPlacementName::WinScreenBefore, _scope.Guard([this] { WinInternal(false); }));
    });
}

void LevelEnding::Skip()
{
    Record();
    auto& skip = *_services.Skip;
    _services.Analytics->skip_level(LevelId(), skip.CurrentPlace(), skip.CurrentSkipMode());

    const auto finish = [this, &skip] {
        ReportCompletion(true);
        WinInternal(true);
        skip.ResetTimer();
    };
    // A lose dialog has a fade behind it already.
    if (_services.Mediator->IsShowedFadeScreen())
        finish();
    else
        ShowGoldFade(finish);
}

void LevelEnding::ShowLoss(int mistakes)
{
    const auto showDialog = [this, mistakes] {
        _awaitsFade = false;
        if (_services.Preferences->LimitMistakes())
            _services.Mediator->ShowSecondChance();
        else
            _services.Mediator->ShowLooseScreen({mistakes});
    };
    ShowFade({.FadeActionDelay = LossFadeDelay, .OnFadeAction = showDialog, .FadeColor = LossFadeColor});
}

void LevelEnding::GoToBackLevel()
{
    const auto location = _services.Locate(LevelId());
    if (location.Index <= 0)
        return;
    const bool isTutorial = location.Difficulty == Difficulty::Tutorial;
    if (!isTutorial)
        _router->ShowResultAfterReview(LevelId(), _completedLocation);
    _services.Game->ClearLevelProgress();
    ClearCounters();
    _services.Progress->DoProgress(location, true);
    if (isTutorial)
        _router->ShowTutorialResult(_completedLocation);
}

void LevelEnding::Abandon()
{
    _scope.Clear();
    if (std::exchange(_awaitsFade, false))
        _services.Mediator->CloseFadeScreen(true);
}

void LevelEnding::ShowFade(FadeData fade)
{
    _awaitsFade = true;
    fade.OnFadeAction = _scope.Guard(std::move(fade.OnFadeAction));
    _services.Mediator->ShowFadeScreen(std::move(fade));
}

void LevelEnding::ShowGoldFade(Action then)
{
    // The renderer keeps the buffers of every batch it has drawn, each as large as the largest it has held, so from
    // board to board they would only grow. Under the fade the board has left the scene, and making the buffers of
    // what comes next does not show.
    auto released = [this, then = std::move(then)] {
        _services.Stage->Window().releaseResources();
        then();
    };
    ShowFade({.ShowCompleteTitle = true, .OnFadeAction = std::move(released), .FadeColor = WinFadeColor});
}

/// The report reads the level's counters, so they last until now.
void LevelEnding::ReportCompletion(bool skip)
{
    _services.Analytics->game_complete_level(LevelId(), skip);
    ClearCounters();
}

void LevelEnding::WinInternal(bool skip)
{
    _awaitsFade = false;
    IGameState::State = IGameState::MainLevelState::Finished;
    _router->ShowResult(LevelId(), _completedLocation);
    _services.Mediator->CloseFadeScreen(skip);
}

std::string LevelEnding::LevelId() const
{
    return _services.Game->GetLevelId();
}

}
