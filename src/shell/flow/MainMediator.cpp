/*
 * Turns navigation requests from the rest of the game into calls on the UI manager, with one panel
 * type for each Show or Close call and the caller's data moved into the panel. State queries read
 * which panels are shown instead of keeping flags here, except the block puzzle query, which asks
 * its own handler. Level control joins the two sides: StartLevel clears the menus and then runs
 * the game state through init and start, while relaunching or leaving for a menu disposes the
 * level first. The Update methods touch a panel only if the manager can supply it.
 */
#include "shell/flow/MainMediator.h"

#include "blockpuzzle/BlockPuzzleGameHandler.h"
#include "economy/rewards/BlockPuzzleCollectExtraPopup.h"
#include "economy/rewards/LevelUpRewardWinScreen.h"
#include "economy/shop/ShopScreen.h"
#include "framework/panels/UIManager.h"
#include "modes/cases/CasesInfoPopup.h"
#include "modes/cases/CasesScreen.h"
#include "modes/cases/CasesWinScreen.h"
#include "modes/daily/DailyChallengesInfoDialog.h"
#include "modes/daily/DailyChallengesWinScreen.h"
#include "modes/stories/DetectiveStoriesScreen.h"
#include "modes/stories/DetectiveStoriesWinScreen.h"
#include "modes/stories/EventFinishedPopup.h"
#include "modes/stories/EventInfoPopup.h"
#include "puzzle/hud/GameScreen.h"
#include "puzzle/hud/LooseDialog.h"
#include "puzzle/hud/PauseMenu.h"
#include "puzzle/hud/SecondChanceDialog.h"
#include "puzzle/hud/WinScreen.h"
#include "puzzle/session/BlackFadeScreen.h"
#include "puzzle/session/GameState.h"
#include "shell/boot/LoaderScreen.h"
#include "shell/menus/MainMenuScreen.h"
#include "shell/prompts/AdvertNotice.h"
#include "shell/prompts/RateUsDialog.h"
#include "shell/prompts/UpdatePopup.h"
#include "shell/settings/SettingsScreen.h"

namespace shell {

using namespace contracts;

namespace {

// Looks the panel up and calls UpdateState only on a non-null result, so an update request for a
// panel that cannot be found does nothing.
template <class Panel>
void Refresh(const framework::UIManager& ui)
{
    if (auto* panel = ui.TryGetPanel<Panel>())
        panel->UpdateState();
}

}

// Depends on the panel alone, not on the game state: after DisposeLevel it still answers true for
// as long as GameScreen counts as shown.
bool MainMediator::IsInGameplay() const
{
    return _ui.IsShow<puzzle::GameScreen>();
}

bool MainMediator::IsShowedFadeScreen() const
{
    return _ui.IsShow<puzzle::BlackFadeScreen>();
}

// With GameScreen and PauseMenu both shown, IsInGameplay is true and this is false. Other dialogs
// over the board, such as SecondChanceDialog, do not change the answer.
bool MainMediator::IsInActiveGameplay() const
{
    return IsInGameplay() && !_ui.IsShow<puzzle::PauseMenu>() && !_ui.IsShow<SettingsScreen>();
}

// Answered by the block puzzle handler, so it is independent of IsInGameplay, which knows only the
// GameScreen panel.
bool MainMediator::IsInActiveGameplayBlockPuzzle() const
{
    return _blockPuzzle->GameActive();
}

bool MainMediator::IsActiveWinScreen() const
{
    return _ui.IsShow<puzzle::WinScreen>();
}

bool MainMediator::IsActiveWinScreenDetectiveStories() const
{
    return _ui.IsShow<modes::DetectiveStoriesWinScreen>();
}

bool MainMediator::IsActiveWinScreenCases() const
{
    return _ui.IsShow<modes::CasesWinScreen>();
}

bool MainMediator::IsActiveWinScreenLevelUpReward() const
{
    return _ui.IsShow<economy::LevelUpRewardWinScreen>();
}

// Losing has two stages on screen, the second chance offer and the final dialog, and either one
// counts.
bool MainMediator::IsActiveLoseScreen() const
{
    return _ui.IsShow<puzzle::SecondChanceDialog>() || _ui.IsShow<puzzle::LooseDialog>();
}

// The data arrives by value and is moved on, so the caller's copy is not touched and no second
// copy is made here. The other Show methods that take data follow the same pattern.
void MainMediator::ShowFadeScreen(FadeData data)
{
    _ui.ShowPanel<puzzle::BlackFadeScreen>(std::move(data));
}

void MainMediator::ShowWinScreen(WinData data)
{
    _ui.ShowPanel<puzzle::WinScreen>(std::move(data));
}

void MainMediator::ShowWinLevelUpRewardScreen(LevelUpRewardWinData data)
{
    _ui.ShowPanel<economy::LevelUpRewardWinScreen>(std::move(data));
}

void MainMediator::ShowWinDetectiveScreen(WinData data)
{
    _ui.ShowPanel<modes::DetectiveStoriesWinScreen>(std::move(data));
}

void MainMediator::ShowWinDailyScreen(WinData data)
{
    _ui.ShowPanel<modes::DailyChallengesWinScreen>(std::move(data));
}

void MainMediator::ShowCasesInfoDialog(CasesInfoData data)
{
    _ui.ShowPanel<modes::CasesInfoPopup>(std::move(data));
}

void MainMediator::ShowWinCasesScreen(WinData data)
{
    _ui.ShowPanel<modes::CasesWinScreen>(std::move(data));
}

void MainMediator::ShowLooseScreen(LooseData data)
{
    _ui.ShowPanel<puzzle::LooseDialog>(std::move(data));
}

void MainMediator::ShowEventInfoDialog(EventInfoData data)
{
    _ui.ShowPanel<modes::EventInfoPopup>(std::move(data));
}

void MainMediator::ShowEventFinishedDialog(EventFinishedData data)
{
    _ui.ShowPanel<modes::EventFinishedPopup>(std::move(data));
}

void MainMediator::ShowDailyChallengesInfoDialog(ChallengesInfoData data)
{
    _ui.ShowPanel<modes::DailyChallengesInfoDialog>(std::move(data));
}

void MainMediator::ShowUpdatePopup(UpdatePopupData data)
{
    _ui.ShowPanel<UpdatePopup>(std::move(data));
}

void MainMediator::ShowConnectionLostDialogPopup(ConnectionLostPopupData data)
{
    _ui.ShowPanel<ConnectionLostDialog>(std::move(data));
}

void MainMediator::ShowNoAdsAvailablePopup(NoAdsAvailablePopupData data)
{
    _ui.ShowPanel<NoAdsAvailableDialog>(std::move(data));
}

void MainMediator::ShowRateUsDialog(RateUsWinData data)
{
    _ui.ShowPanel<RateUsDialog>(std::move(data));
}

void MainMediator::ShowPauseScreen()
{
    _ui.ShowPanel<puzzle::PauseMenu>();
}

void MainMediator::ShowSettings()
{
    _ui.ShowPanel<SettingsScreen>();
}

void MainMediator::ShowSecondChance()
{
    _ui.ShowPanel<puzzle::SecondChanceDialog>();
}

void MainMediator::ShowMainMenu(MainMenuData data)
{
    _ui.ShowPanel<MainMenuScreen>(std::move(data));
}

void MainMediator::ShowCases()
{
    _ui.ShowPanel<modes::CasesScreen>();
}

void MainMediator::ShowShop(ShopData data)
{
    _ui.ShowPanel<economy::ShopScreen>(std::move(data));
}

void MainMediator::ShowGameplayScreen()
{
    _ui.ShowPanel<puzzle::GameScreen>();
}

void MainMediator::ShowDetectiveStories()
{
    _ui.ShowPanel<modes::DetectiveStoriesScreen>();
}

void MainMediator::ShowLoader()
{
    _ui.ShowPanel<LoaderScreen>();
}

void MainMediator::ShowCollectExtraPopup(BlockPuzzleCollectExtraPopupData data)
{
    _ui.ShowPanel<economy::BlockPuzzleCollectExtraPopup>(std::move(data));
}

// The empty braces are the closing callback: nothing runs after the fade is hidden, and
// hideInstant goes on as the second argument.
void MainMediator::CloseFadeScreen(bool hideInstant)
{
    _ui.HidePanel<puzzle::BlackFadeScreen>({}, hideInstant);
}

void MainMediator::CloseCases(platform::Action onClosed)
{
    _ui.HidePanel<modes::CasesScreen>(std::move(onClosed));
}

void MainMediator::CloseMainMenu(platform::Action onClosed)
{
    _ui.HidePanel<MainMenuScreen>(std::move(onClosed));
}

void MainMediator::CloseGameplayScreen()
{
    _ui.HidePanel<puzzle::GameScreen>();
}

void MainMediator::CloseDailyChallengesInfoDialog()
{
    _ui.HidePanel<modes::DailyChallengesInfoDialog>();
}

void MainMediator::CloseDetectiveStories()
{
    _ui.HidePanel<modes::DetectiveStoriesScreen>();
}

void MainMediator::CloseShop()
{
    _ui.HidePanel<economy::ShopScreen>();
}

void MainMediator::CloseSecondChance()
{
    _ui.HidePanel<puzzle::SecondChanceDialog>();
}

void MainMediator::CloseLoader()
{
    _ui.HidePanel<LoaderScreen>();
}

void MainMediator::ClosePauseScreen()
{
    _ui.HidePanel<puzzle::PauseMenu>();
}

void MainMediator::CloseRateUsDialog()
{
    _ui.HidePanel<RateUsDialog>();
}

// Outside gameplay the main menu is updated as well, so that it can pick up what was changed in
// the settings. During gameplay that update is skipped.
void MainMediator::CloseSettings()
{
    _ui.HidePanel<SettingsScreen>();
    if (!IsInGameplay())
        _ui.UpdatePanel<MainMenuScreen>();
}

// Unlike the overload without arguments, this one does not update the main menu. A caller that
// needs it refreshed has to do so in onClose.
void MainMediator::CloseSettings(platform::Action onClose)
{
    _ui.HidePanel<SettingsScreen>(std::move(onClose));
}

// Closes the four panels a level can be started from, whichever of them is open, so callers need
// not know where the player came from. The empty actions mean that the start does not wait for the
// panels to finish closing.
void MainMediator::StartLevel(const std::string& placement)
{
    CloseSettings();
    CloseMainMenu({});
    CloseCases({});
    CloseDetectiveStories();
    // Initialisation comes before the start, and placement is passed to this step only.
    _gameState->InitGameplay(placement);
    _gameState->StartGameplay();
}

void MainMediator::DisposeLevel()
{
    _gameState->DisposeGameplay();
}

// Disposes the old level first, then takes one of two routes: with GameScreen shown, the new start
// runs as the callback of hiding it; otherwise the screen is closed and StartLevel is called
// straight away.
void MainMediator::RelaunchLevel(const std::string& placement)
{
    DisposeLevel();
    if (IsInGameplay()) {
        // The callback holds its own copy of placement, because the caller's string may be gone by
        // the time it runs. The panel is named by text here, so renaming GameScreen means changing
        // this string too.
        _ui.HidePanel(
            "GameScreen", [this, placement] { StartLevel(placement); }, true);
        return;
    }
    // A screen that is still on its way in holds the board that has just been released.
    CloseGameplayScreen();
    StartLevel(placement);
}

// The level is disposed before its screen is closed, and the menu opens last with default data.
// GoToCasesMenu keeps the same order.
void MainMediator::GoToMainMenu()
{
    DisposeLevel();
    CloseGameplayScreen();
    ShowMainMenu({});
}

void MainMediator::GoToCasesMenu()
{
    DisposeLevel();
    CloseGameplayScreen();
    ShowCases();
}

// The show request sits in the hide callback so that the same panel is not asked to open before
// its closing is done.
void MainMediator::ReshowDetectiveStories()
{
    _ui.HidePanel<modes::DetectiveStoriesScreen>([this] { ShowDetectiveStories(); });
}

void MainMediator::UpdateLooseDialog()
{
    Refresh<puzzle::LooseDialog>(_ui);
}

void MainMediator::UpdateSecondChanceDialog()
{
    Refresh<puzzle::SecondChanceDialog>(_ui);
}

void MainMediator::UpdateGameScreen()
{
    Refresh<puzzle::GameScreen>(_ui);
}

// The panel refreshed here is the level-up reward screen, the one that
// IsActiveWinScreenLevelUpReward tests.
void MainMediator::UpdateWinScreen()
{
    Refresh<economy::LevelUpRewardWinScreen>(_ui);
}

}
