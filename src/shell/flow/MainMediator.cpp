#include "shell/flow/MainMediator.h"

#include "blockpuzzle/BlockPuzzleGameHandler.h"
#include "economy/rewards/LevelUpRewardWinScreen.h"
#include "framework/panels/UIManager.h"
#include "puzzle/hud/GameScreen.h"
#include "puzzle/hud/LooseDialog.h"
#include "puzzle/hud/SecondChanceDialog.h"
#include "puzzle/session/GameState.h"

namespace shell {

using namespace contracts;

namespace {

template <class Panel>
void Refresh(const framework::UIManager& ui)
{
    if (auto* panel = ui.TryGetPanel<Panel>())
        panel->UpdateState();
}

}

bool MainMediator::IsInGameplay() const
{
    return _ui.IsShow("GameScreen");
}

bool MainMediator::IsShowedFadeScreen() const
{
    return _ui.IsShow("BlackFadeScreen");
}

bool MainMediator::IsInActiveGameplay() const
{
    return IsInGameplay() && !_ui.IsShow("PauseMenu") && !_ui.IsShow("SettingsScreen");
}

bool MainMediator::IsInActiveGameplayBlockPuzzle() const
{
    return _blockPuzzle->GameActive();
}

bool MainMediator::IsActiveWinScreen() const
{
    return _ui.IsShow("WinScreen");
}

bool MainMediator::IsActiveWinScreenDetectiveStories() const
{
    return _ui.IsShow("DetectiveStoriesWinScreen");
}

bool MainMediator::IsActiveWinScreenCases() const
{
    return _ui.IsShow("CasesWinScreen");
}

bool MainMediator::IsActiveWinScreenLevelUpReward() const
{
    return _ui.IsShow("LevelUpRewardWinScreen");
}

bool MainMediator::IsActiveLoseScreen() const
{
    return _ui.IsShow("SecondChanceDialog") || _ui.IsShow("LooseDialog");
}

void MainMediator::ShowFadeScreen(FadeData data)
{
    _ui.ShowPanel("BlackFadeScreen", std::move(data));
}

void MainMediator::ShowWinScreen(WinData data)
{
    _ui.ShowPanel("WinScreen", std::move(data));
}

void MainMediator::ShowWinLevelUpRewardScreen(LevelUpRewardWinData data)
{
    _ui.ShowPanel("LevelUpRewardWinScreen", std::move(data));
}

void MainMediator::ShowWinDetectiveScreen(WinData data)
{
    _ui.ShowPanel("DetectiveStoriesWinScreen", std::move(data));
}

void MainMediator::ShowWinDailyScreen(WinData data)
{
    _ui.ShowPanel("DailyChallengesWinScreen", std::move(data));
}

void MainMediator::ShowCasesInfoDialog(CasesInfoData data)
{
    _ui.ShowPanel("CasesInfoPopup", std::move(data));
}

void MainMediator::ShowWinCasesScreen(WinData data)
{
    _ui.ShowPanel("CasesWinScreen", std::move(data));
}

void MainMediator::ShowLooseScreen(LooseData data)
{
    _ui.ShowPanel("LooseDialog", std::move(data));
}

void MainMediator::ShowEventInfoDialog(EventInfoData data)
{
    _ui.ShowPanel("EventInfoPopup", std::move(data));
}

void MainMediator::ShowEventFinishedDialog(EventFinishedData data)
{
    _ui.ShowPanel("EventFinishedPopup", std::move(data));
}

void MainMediator::ShowDailyChallengesInfoDialog(ChallengesInfoData data)
{
    _ui.ShowPanel("DailyChallengesInfoDialog", std::move(data));
}

void MainMediator::ShowUpdatePopup(UpdatePopupData data)
{
    _ui.ShowPanel("UpdatePopup", std::move(data));
}

void MainMediator::ShowConnectionLostDialogPopup(ConnectionLostPopupData data)
{
    _ui.ShowPanel("ConnectionLostDialog", std::move(data));
}

void MainMediator::ShowNoAdsAvailablePopup(NoAdsAvailablePopupData data)
{
    _ui.ShowPanel("NoAdsAvailableDialog", std::move(data));
}

void MainMediator::ShowRateUsDialog(RateUsWinData data)
{
    _ui.ShowPanel("RateUsDialog", std::move(data));
}

void MainMediator::ShowPauseScreen()
{
    _ui.ShowPanel("PauseMenu");
}

void MainMediator::ShowSettings()
{
    _ui.ShowPanel("SettingsScreen");
}

void MainMediator::ShowSecondChance()
{
    _ui.ShowPanel("SecondChanceDialog");
}

void MainMediator::ShowMainMenu(MainMenuData data)
{
    _ui.ShowPanel("MainMenuScreen", std::move(data));
}

void MainMediator::ShowCases()
{
    _ui.ShowPanel("CasesScreen");
}

void MainMediator::ShowShop(ShopData data)
{
    _ui.ShowPanel("ShopScreen", std::move(data));
}

void MainMediator::ShowGameplayScreen()
{
    _ui.ShowPanel("GameScreen");
}

void MainMediator::ShowDetectiveStories()
{
    _ui.ShowPanel("DetectiveStoriesScreen");
}

void MainMediator::ShowLoader()
{
    _ui.ShowPanel("LoaderScreen");
}

void MainMediator::ShowCollectExtraPopup(BlockPuzzleCollectExtraPopupData data)
{
    _ui.ShowPanel("BlockPuzzleCollectExtraPopup", std::move(data));
}

void MainMediator::CloseFadeScreen(bool hideInstant)
{
    _ui.HidePanel("BlackFadeScreen", {}, hideInstant);
}

void MainMediator::CloseCases(platform::Action onClosed)
{
    _ui.HidePanel("CasesScreen", std::move(onClosed));
}

void MainMediator::CloseMainMenu(platform::Action onClosed)
{
    _ui.HidePanel("MainMenuScreen", std::move(onClosed));
}

void MainMediator::CloseGameplayScreen()
{
    _ui.HidePanel("GameScreen");
}

void MainMediator::CloseDailyChallengesInfoDialog()
{
    _ui.HidePanel("DailyChallengesInfoDialog");
}

void MainMediator::CloseDetectiveStories()
{
    _ui.HidePanel("DetectiveStoriesScreen");
}

void MainMediator::CloseShop()
{
    _ui.HidePanel("ShopScreen");
}

void MainMediator::CloseSecondChance()
{
    _ui.HidePanel("SecondChanceDialog");
}

void MainMediator::CloseLoader()
{
    _ui.HidePanel("LoaderScreen");
}

void MainMediator::ClosePauseScreen()
{
    _ui.HidePanel("PauseMenu");
}

void MainMediator::CloseRateUsDialog()
{
    _ui.HidePanel("RateUsDialog");
}

void MainMediator::CloseSettings()
{
    _ui.HidePanel("SettingsScreen");
    if (!IsInGameplay())
        _ui.UpdatePanel("MainMenuScreen");
}

void MainMediator::CloseSettings(platform::Action onClose)
{
    _ui.HidePanel("SettingsScreen", std::move(onClose));
}

void MainMediator::StartLevel(const std::string& placement)
{
    CloseSettings();
    CloseMainMenu({});
    CloseCases({});
    CloseDetectiveStories();
    _gameState->InitGameplay(placement);
    _gameState->StartGameplay();
}

void MainMediator::DisposeLevel()
{
    _gameState->DisposeGameplay();
}

void MainMediator::RelaunchLevel(const std::string& placement)
{
    DisposeLevel();
    if (IsInGameplay()) {
        _ui.HidePanel(
            "GameScreen", [this, placement] { StartLevel(placement); }, true);
        return;
    }
    // A screen that is still on its way in holds the board that has just been released.
    CloseGameplayScreen();
    StartLevel(placement);
}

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

void MainMediator::ReshowDetectiveStories()
{
    _ui.HidePanel("DetectiveStoriesScreen", [this] { ShowDetectiveStories(); });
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

void MainMediator::UpdateWinScreen()
{
    Refresh<economy::LevelUpRewardWinScreen>(_ui);
}

}
