#include "puzzle/session/LevelSkipService.h"

#include "platform/Scenes.h"
#include "platform/Scheduler.h"
#include "puzzle/session/GameState.h"
#include "puzzle/session/SessionServices.h"

namespace puzzle {

using namespace contracts;
using namespace platform;

namespace {

constexpr auto SettingsScene = "Settings";
/// Wakes just after the shown second has passed, rather than just before.
constexpr double StepMargin = 0.001;

}

void LevelSkipService::Initialize(float levelSkipTimer, LevelSkipMode skipMode, LevelSkipMode skipModeDetectiveStories,
                                  LevelSkipMode skipModeCases)
{
    _skipMode.Set({skipMode, skipModeDetectiveStories, skipModeCases});
    _skipTimerMax = levelSkipTimer;
    ResetTimer();
    _scope.Listen(_scenes.ActiveSceneChanged, [this](const auto&, const auto& scene) { OnSceneLoaded(scene); });
}

LevelSkipMode LevelSkipService::CurrentSkipMode() const
{
    switch (_services.Common->GameCustomMode()) {
    case GameCustomMode::NORMAL:
        return _skipMode.Value().Main;
    case GameCustomMode::CUSTOM_EVENT:
        return _skipMode.Value().DetectiveStories;
    default:
        return _skipMode.Value().Cases;
    }
}

void LevelSkipService::RequestSkipLevel(const std::string& place, bool useSkipBooster)
{
    _currentPlace = place;
    _services.Mediator->ClosePauseScreen();
    if (CurrentSkipMode() == LevelSkipMode::Rewarded) {
        RequestRewardedSkip(useSkipBooster);
    } else if (CurrentSkipMode() == LevelSkipMode::Interstitial && _skipTimer.Value() <= 0) {
        Skip.Raise();
        ResetTimer();
    }
}

void LevelSkipService::RequestRewardedSkip(bool useSkipBooster)
{
    const auto levelId = _services.Game->GetLevelId();
    if (useSkipBooster && _services.Hints->HintsSkip() > 0) {
        _services.Hints->UseHint(BoosterType::Skip);
        Skip.Raise();
    } else {
        const auto grant = _scope.Guard([this] { Skip.Raise(); });
        _services.Ads->ShowRewarded(IAdManager::SkipLevelPlacement, {.Rewarded = grant});
    }
    _services.Analytics->booster_click(BoosterType::Skip, IAnalyticsManager::BoosterActionUse, levelId);
}

void LevelSkipService::ResetTimer()
{
    _nextStep.Disconnect();
    _expiry = Scheduler::Current().Time() + _skipTimerMax;
    _skipTimer.Set(static_cast<int>(_skipTimerMax));

    const auto [main, stories, cases] = _skipMode.Value();
    constexpr auto Counted = LevelSkipMode::Interstitial;
    if (_skipTimerMax > 0 && (main == Counted || stories == Counted || cases == Counted))
        CountDown();
}

void LevelSkipService::CountDown()
{
    const double left = _expiry - Scheduler::Current().Time();
    const int shown = std::max(0, static_cast<int>(left));
    if (shown > 0)
        _nextStep = Scheduler::Current().After(left - shown + StepMargin, [this] { CountDown(); });
    _skipTimer.Set(shown);
}

void LevelSkipService::OnSceneLoaded(const std::string& scene)
{
    const auto previous = std::exchange(_previousScene, scene);
    if (scene != SettingsScene && previous != SettingsScene)
        ResetTimer();
}

}
