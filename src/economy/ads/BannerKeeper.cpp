/*
 * Shows or hides the banner as the game moves between scenes, panels and levels. Start reads the
 * minimum level and subscribes to the events; panel changes go to Toggle, which asks
 * BelongsOnScreen and then calls Display or Hide. Wins, tutorials and leaving the game scene hide
 * it directly. A banner that finishes loading is checked again, because the screen may have
 * changed since it was requested.
 */
#include "economy/ads/BannerKeeper.h"

#include "contracts/BlockPuzzleEvents.h"
#include "contracts/IAnalyticsManager.h"
#include "contracts/IGameState.h"
#include "contracts/IMainMediator.h"
#include "contracts/PauseMenuState.h"
#include "data/levels/ILevelMapWrapper.h"
#include "data/saves/ICommonSaveData.h"
#include "economy/ads/ApplovinAdConfig.h"
#include "economy/ads/LevelsPlayed.h"
#include "framework/panels/UIManager.h"
#include "framework/stage/ScreenNavigationService.h"
#include "platform/Json.h"
#include "platform/Scenes.h"

namespace economy {

using namespace platform;
using namespace contracts;

void BannerKeeper::Start(const std::string& minimumLevelSettings)
{
    // Read before the listeners are added, so the first event already meets the configured limit.
    ReadMinimumLevel(minimumLevelSettings);
    _scope.Listen(IGameState::GameWonEvent, [this] { Hide(); });
    _scope.Listen(IGameState::TutorialLevelStarted, [this] { Hide(); });
    _scope.Listen(BlockPuzzleEvents::OnStopGame, [this] { Hide(); });
    _scope.Listen(_services.Relay.OnBannerLoadedEvent, [this] { OnBannerLoaded(); });
    _scope.Listen(_services.Relay.OnBannerClickedEvent, [this](const AdInfo& info) {
        _services.Analytics->ad_banner_click(info.AdUnitIdentifier, info.NetworkName);
    });
    _scope.Listen(_scenes.ActiveSceneChanged, [this](const std::string&, const std::string& scene) {
        if (scene != framework::ScreenNavigationService::GameSceneName)
            Hide();
    });
    _scope.Listen(_ui.EventPanelShow, [this] { Toggle(); });
    _scope.Listen(_ui.EventPanelHide, [this](const std::string& panelId) {
        // Closing the pause menu leaves the banner as it is while IgnoreToggle is set. Other
        // panels toggle it regardless of the flag.
        if (panelId != "PauseMenu" || !*PauseMenuState::IgnoreToggle)
            Toggle();
    });
}

void BannerKeeper::ReadMinimumLevel(const std::string& settings)
{
    try {
        // The assignment is skipped when reading throws, so a bad text keeps the earlier limit,
        // which is 2 by default.
        _minimumLevel = json::ReadForPlatform<int>(settings);
    } catch (const std::exception& error) {
        Log::Error("Could not read the banner's minimum level: {}", error.what());
    }
}

bool BannerKeeper::IsAllowed() const
{
    return _services.Levels.Reach(_minimumLevel);
}

bool BannerKeeper::NeedsRoom() const
{
    return !_config.BannerAdUnitId().empty() && IsAllowed();
}

void BannerKeeper::Display()
{
    // The level limit is checked here as well as in NeedsRoom, so a direct call to Display cannot
    // get round it.
    if (!IsAllowed())
        return;
    _services.Ads.DisplayBanner();
    _services.Analytics->ad_banner_show(_services.Relay.BannerPlacement());
    Log::Info("Ads:: BANNER DISPLAYED");
}

void BannerKeeper::Hide()
{
    Log::Info("Ads:: BANNER HIDED");
    // Before the mediation service has started there is no banner to hide, so the call is left
    // out.
    if (_services.Mediation.IsInitialized())
        _services.Ads.HideBanner();
}

void BannerKeeper::Toggle()
{
    if (!_services.Mediation.IsInitialized())
        return;
    if (!BelongsOnScreen()) {
        Hide();
        return;
    }
    Display();
    _services.Analytics->ad_banner_request("gameplay-banner");
}

void BannerKeeper::OnBannerLoaded()
{
    // Tests the states that rule a banner out, and does nothing otherwise: a banner that may stay
    // needs no further call.
    if (IsOff() || !_services.Common.TutorialsFinished() || IsTutorialInPlay())
        Hide();
}

bool BannerKeeper::BelongsOnScreen() const
{
    if (IsOff() || !_services.Common.TutorialsFinished())
        return false;
    const auto& screens = *_services.Mediator;
    // Block puzzle play counts before the tutorial test, so the current level being a tutorial
    // does not keep the banner from it.
    if (screens.IsInActiveGameplayBlockPuzzle())
        return true;
    // In ordinary play a tutorial level bars the banner, unless the level-up reward screen is up.
    return screens.IsInActiveGameplay() && (screens.IsActiveWinScreenLevelUpReward() || !IsTutorialInPlay());
}

bool BannerKeeper::IsOff() const
{
    const auto& screens = *_services.Mediator;
    // These two screens are let through first. Otherwise a finished game, or play outside the
    // ordinary gameplay screen, would count as off.
    if (screens.IsActiveWinScreenLevelUpReward() || screens.IsInActiveGameplayBlockPuzzle())
        return false;
    return !screens.IsInActiveGameplay() || IGameState::IsFinished();
}

bool BannerKeeper::IsTutorialInPlay() const
{
    const auto levelId = _services.Common.LevelIDRequester.Request();
    // The level is looked up before its tutorial mark is read, and a level missing from the map
    // counts as no tutorial.
    return _levelMap.HasLevel(levelId) && _levelMap.IsTutorial(levelId);
}

}
