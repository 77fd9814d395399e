/*
 * Builds the parts of the level screen once, in the constructor, then starts and stops them as the
 * panel is shown and hidden. ShowPanel sets up the board before the clues, and HidePanel undoes
 * the two in reverse. While shown, the screen passes on mistakes from the cells and answers the
 * back key.
 */
#include "puzzle/hud/GameScreen.h"

#include "framework/panels/UIManager.h"
#include "platform/BackKey.h"
#include "puzzle/board/Cell_New_Gameplay.h"
#include "puzzle/hud/HudServices.h"
#include "puzzle/hud/PauseMenu.h"

namespace puzzle {

using namespace contracts;

GameScreen::GameScreen(platform::Container& container)
    : _services(container.Resolve<HudServices>()),
      _ui(container.Resolve<framework::UIManager>()),
      _backKey(container.Resolve<platform::BackKey>()),
      _bannerBelow(BannerBelow()),
      _board(container.Create<Board>()),
      _clues(container.Create<Clues>()),
      _topMenu(container.Create<TopMenu>()),
      _revealHint(container.Create<HintRevealCellButton>()),
      _clearHint(container.Create<HintClearMistakesButton>()),
      _review(container.Create<ClearMistakesReviewDialog>()),
      _switcher(container.Create<Switcher>()),
      _skip(container.Create<SkipLevelButton>()),
      _tutorialDialog(container.Create<TutorialDialog>()),
      _tutorialMask(container.Create<TutorialMask>()),
      _tutorialMessage(container.Create<TutorialMessage>())
{}

void GameScreen::ShowPanel(bool showInstant)
{
    UIPanel::ShowPanel(showInstant);
    Subscribe(Cell_New_Gameplay::Mistaken, [this] { Q_EMIT mistaken(); });
    // Taken at the Screen layer and owned by the shown period, so the key is not held by a hidden
    // screen.
    WhileShown().Own(_backKey.Take(static_cast<int>(framework::Layer::Screen), [this] { return OnBackKey(); }));
    _board->Setup();
    _clues->Build();
    UpdateState();
}

void GameScreen::HidePanel(bool hideInstant)
{
    UIPanel::HidePanel(hideInstant);
    _clues->Release();
    _board->Dispose();
}

void GameScreen::UpdateState()
{
    _skip->UpdateState();
    _revealHint->UpdateState();
    _clearHint->UpdateState();
}

int GameScreen::BannerBelow() const
{
    // No space is kept on tutorial levels or for a banner at the top; otherwise the result is
    // BannerHeight.
    const bool hasBanner = _services.Ads.IsDisplayBanner() && !_services.IsSelected(Difficulty::Tutorial);
    return hasBanner && _services.Ads.GetBannerPosition() != BannerPosition::Top ? BannerHeight : 0;
}

bool GameScreen::OnBackKey()
{
    // An open or opening pause menu makes this handler decline the press, so it can't ask for a
    // second menu.
    if (_ui.IsShownOrShowing<PauseMenu>())
        return false;
    if (_review->IsShown())
        _review->Hide();
    else
        _topMenu->ShowPauseMenu();
    return true;
}

}
