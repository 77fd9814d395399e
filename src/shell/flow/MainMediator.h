/*
 * Declares the one object through which the game's parts switch screens and drive a level, so that
 * they can depend on the contracts interface and not on the panels. Panel types stay out of this
 * header: only the .cpp includes them, and the three collaborators are forward declared. The class
 * keeps no state of its own besides the links to those collaborators, so each answer reflects the
 * UI manager or the block puzzle handler at the moment of the call.
 */
#pragma once

#include "contracts/IMainMediator.h"
#include "platform/Container.h"

namespace framework {
class UIManager;
}

namespace puzzle {
class GameState;
}

namespace blockpuzzle {
class BlockPuzzleGameHandler;
}

namespace shell {

class MainMediator final : public contracts::IMainMediator {
public:
    /* Only stores the collaborators and calls none of them, so construction does not depend on the
       game state or the block puzzle handler being ready. */
    MainMediator(framework::UIManager& ui, platform::Lazy<puzzle::GameState> gameState,
                 platform::Lazy<blockpuzzle::BlockPuzzleGameHandler> blockPuzzle)
        : _ui(ui), _gameState(gameState), _blockPuzzle(blockPuzzle)
    {}

    bool IsInGameplay() const override;
    bool IsShowedFadeScreen() const override;
    bool IsInActiveGameplay() const override;
    bool IsInActiveGameplayBlockPuzzle() const override;
    bool IsActiveWinScreen() const override;
    bool IsActiveWinScreenDetectiveStories() const override;
    bool IsActiveWinScreenCases() const override;
    bool IsActiveWinScreenLevelUpReward() const override;
    /* True for the second chance offer as well as for the final lose dialog. */
    bool IsActiveLoseScreen() const override;

    void ShowFadeScreen(contracts::FadeData data) override;
    void ShowWinScreen(contracts::WinData data) override;
    void ShowWinLevelUpRewardScreen(contracts::LevelUpRewardWinData data) override;
    void ShowWinDetectiveScreen(contracts::WinData data) override;
    void ShowWinDailyScreen(contracts::WinData data) override;
    void ShowCasesInfoDialog(contracts::CasesInfoData data) override;
    void ShowWinCasesScreen(contracts::WinData data) override;
    void ShowLooseScreen(contracts::LooseData data) override;
    void ShowEventInfoDialog(contracts::EventInfoData data) override;
    void ShowEventFinishedDialog(contracts::EventFinishedData data) override;
    void ShowDailyChallengesInfoDialog(contracts::ChallengesInfoData data) override;
    void ShowUpdatePopup(contracts::UpdatePopupData data) override;
    void ShowConnectionLostDialogPopup(contracts::ConnectionLostPopupData data) override;
    void ShowNoAdsAvailablePopup(contracts::NoAdsAvailablePopupData data) override;
    void ShowRateUsDialog(contracts::RateUsWinData data) override;
    void ShowPauseScreen() override;
    void ShowSettings() override;
    void ShowSecondChance() override;
    void ShowMainMenu(contracts::MainMenuData data) override;
    void ShowCases() override;
    void ShowShop(contracts::ShopData data) override;
    void ShowGameplayScreen() override;
    void ShowDetectiveStories() override;
    void ShowLoader() override;
    void ShowCollectExtraPopup(contracts::BlockPuzzleCollectExtraPopupData data) override;

    void CloseFadeScreen(bool hideInstant) override;
    void CloseCases(platform::Action onClosed) override;
    /* This declaration has no default argument, so calls made inside the class pass an empty
       action explicitly. */
    void CloseMainMenu(platform::Action onClosed) override;
    void CloseGameplayScreen() override;
    void CloseDailyChallengesInfoDialog() override;
    void CloseDetectiveStories() override;
    void CloseShop() override;
    void CloseSecondChance() override;
    void CloseLoader() override;
    void ClosePauseScreen() override;
    void CloseRateUsDialog() override;
    /* Also updates the main menu when no gameplay screen is shown; the overload with a callback
       leaves that to its caller. */
    void CloseSettings() override;
    void CloseSettings(platform::Action onClose) override;

    void StartLevel(const std::string& placement) override;
    void DisposeLevel() override;
    /* May return before the new level has started, since with the gameplay screen shown the start
       waits for the hide callback. */
    void RelaunchLevel(const std::string& placement) override;
    void GoToMainMenu() override;
    void GoToCasesMenu() override;

    void ReshowDetectiveStories() override;
    void UpdateLooseDialog() override;
    void UpdateSecondChanceDialog() override;
    void UpdateGameScreen() override;
    void UpdateWinScreen() override;

private:
    /* Not owned. It must outlive the mediator, and the mediator must outlive pending hide
       callbacks, which capture this. */
    framework::UIManager& _ui;
    /* Used only by StartLevel and DisposeLevel; the other level methods go through those two. */
    platform::Lazy<puzzle::GameState> _gameState;
    platform::Lazy<blockpuzzle::BlockPuzzleGameHandler> _blockPuzzle;
};

}
