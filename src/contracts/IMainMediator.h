/*
 * Lets game logic drive the screens without knowing their classes. A caller asks the const queries
 * what is showing, hands a `Show` operation the data that its screen needs, and later updates or
 * closes that screen by name. The operations return nothing, so a caller that must know the
 * outcome uses a query or, where one is accepted, a callback.
 */
#pragma once

#include "contracts/Payloads.h"

namespace contracts {

/// Opens, refreshes and closes the game's screens, and starts and leaves levels.
/// A close callback runs only when a shown screen has really been hidden.
class IMainMediator {
public:
    virtual ~IMainMediator() = default;

    virtual bool IsInGameplay() const = 0;
    virtual bool IsShowedFadeScreen() const = 0;
    virtual bool IsInActiveGameplay() const = 0;
    virtual bool IsInActiveGameplayBlockPuzzle() const = 0;
    // Each query names one kind of win screen. The daily win screen has its own `Show` operation
    // but no query of its own here.
    virtual bool IsActiveWinScreen() const = 0;
    virtual bool IsActiveWinScreenDetectiveStories() const = 0;
    virtual bool IsActiveWinScreenCases() const = 0;
    virtual bool IsActiveWinScreenLevelUpReward() const = 0;
    virtual bool IsActiveLoseScreen() const = 0;

    virtual void ShowFadeScreen(FadeData data) = 0;
    virtual void ShowWinScreen(WinData data) = 0;
    virtual void ShowWinLevelUpRewardScreen(LevelUpRewardWinData data) = 0;
    virtual void ShowWinDetectiveScreen(WinData data) = 0;
    virtual void ShowWinDailyScreen(WinData data) = 0;
    virtual void ShowCasesInfoDialog(CasesInfoData data) = 0;
    virtual void ShowWinCasesScreen(WinData data) = 0;
    virtual void ShowLooseScreen(LooseData data) = 0;
    virtual void ShowEventInfoDialog(EventInfoData data) = 0;
    virtual void ShowEventFinishedDialog(EventFinishedData data) = 0;
    virtual void ShowDailyChallengesInfoDialog(ChallengesInfoData data) = 0;
    virtual void ShowUpdatePopup(UpdatePopupData data) = 0;
    virtual void ShowConnectionLostDialogPopup(ConnectionLostPopupData data) = 0;
    virtual void ShowNoAdsAvailablePopup(NoAdsAvailablePopupData data) = 0;
    virtual void ShowRateUsDialog(RateUsWinData data) = 0;
    virtual void ShowPauseScreen() = 0;
    virtual void ShowSettings() = 0;
    virtual void ShowSecondChance() = 0;
    // The default argument belongs to this declaration and isn't inherited by overrides. Calls
    // through the interface may omit the data, while calls through a concrete class can do so only
    // if it repeats the default.
    virtual void ShowMainMenu(MainMenuData data = {}) = 0;
    virtual void ShowCases() = 0;
    virtual void ShowShop(ShopData data = {}) = 0;
    virtual void ShowGameplayScreen() = 0;
    virtual void ShowDetectiveStories() = 0;
    virtual void ShowLoader() = 0;
    virtual void ShowCollectExtraPopup(BlockPuzzleCollectExtraPopupData data) = 0;

    virtual void CloseFadeScreen(bool hideInstant) = 0;
    // Work that must happen even if the screen wasn't open can't be left to `onClosed` alone,
    // since it may not run.
    virtual void CloseCases(platform::Action onClosed = {}) = 0;
    virtual void CloseMainMenu(platform::Action onClosed = {}) = 0;
    virtual void CloseGameplayScreen() = 0;
    virtual void CloseDailyChallengesInfoDialog() = 0;
    virtual void CloseDetectiveStories() = 0;
    virtual void CloseShop() = 0;
    virtual void CloseSecondChance() = 0;
    virtual void CloseLoader() = 0;
    virtual void ClosePauseScreen() = 0;
    virtual void CloseRateUsDialog() = 0;
    /// Also refreshes the main menu, unless a level is in play.
    virtual void CloseSettings() = 0;
    // The callback has no default here on purpose of overload choice: with one, a plain
    // `CloseSettings()` would match both overloads and fail to compile.
    virtual void CloseSettings(platform::Action onClose) = 0;

    /// `placement` says for analytics where the level was started from.
    virtual void StartLevel(const std::string& placement) = 0;
    virtual void DisposeLevel() = 0;
    // Takes its own `placement`, as `StartLevel` does, so a restart can be told from a first
    // start, for instance with `IGameState::PlacementStartGameRestart`.
    virtual void RelaunchLevel(const std::string& placement) = 0;
    virtual void GoToMainMenu() = 0;
    virtual void GoToCasesMenu() = 0;

    virtual void ReshowDetectiveStories() = 0;
    virtual void UpdateLooseDialog() = 0;
    virtual void UpdateSecondChanceDialog() = 0;
    virtual void UpdateGameScreen() = 0;
    virtual void UpdateWinScreen() = 0;
};

}
