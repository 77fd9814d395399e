/*
 * Builds the menu's sections and brings the screen up in stages. Showing starts a routine that
 * waits for the mode parameters, shows the panel, subscribes, initialises sections, starts the
 * popup chain and last of all sets the ready flag. The blocked flag stays set while a tutorial or
 * popup has been accepted, until the chain finds nothing more or the chapters menu signals.
 */
#include "shell/menus/MainMenuScreen.h"

#include "blockpuzzle/chapters/BlockPuzzleParams.h"
#include "contracts/BackButton.h"
#include "data/saves/ICommonSaveData.h"
#include "economy/shop/ShopParams.h"
#include "modes/cases/CasesParams.h"
#include "modes/stories/DetectiveStoriesParams.h"
#include "shell/flow/CommonPopupMediator.h"

namespace shell {

MainMenuScreen::MainMenuScreen(platform::Container& container, contracts::IMainMediator& mediator,
                               ICommonPopupMediator& popups, data::ICommonSaveData& common)
    : _container(container),
      _mediator(mediator),
      _popups(popups),
      _difficulties(container.Create<DifficultySelectionMenu>()),
      _playButtons(container.Create<MainMenuPlayButtonSection>(*_difficulties)),
      _events(container.Create<EventsSelectionMenu>()),
      _bottomMenu(container.Create<BottomMenu>()),
      _coins(container.Create<economy::ShopCoinsCounter>()),
      _chapters(container.Create<blockpuzzle::BlockPuzzleSelectionMenu>())
{
    common.SetGameCustomMode(contracts::GameCustomMode::NORMAL);
}

void MainMenuScreen::ShowPanel(bool showInstant)
{
    WhileShown().Run(ShowWhenLoaded(showInstant));
}

platform::Routine MainMenuScreen::ShowWhenLoaded(bool showInstant)
{
    while (!AreModesLoaded())
        co_await platform::NextFrame();
    // The qualified call reaches the base class; an unqualified one would come back to the
    // override and start another routine.
    UIPanel::ShowPanel(showInstant);
    WhileShown().Listen(contracts::BackButton::PressedEvent, [this] { UpdateState(); });
    // Subscribed before the tutorial can start, so that its unblock signal is not missed.
    WhileShown().Listen(blockpuzzle::BlockPuzzleSelectionMenu::UnblockScreen, [this] { UnblockScreen(); });

    _events->Init();
    _chapters->Init(DataOrDefault<contracts::MainMenuData>().keys_gained);
    ShowFirstPopups();
    UpdateState();
    Set(_ready, true);
}

bool MainMenuScreen::AreModesLoaded() const
{
    return _container.Resolve<blockpuzzle::BlockPuzzleParams>().Loaded() &&
           _container.Resolve<modes::CasesParams>().Loaded() && _container.Resolve<economy::ShopParams>().Loaded() &&
           _container.Resolve<modes::DetectiveStoriesParams>().Loaded();
}

void MainMenuScreen::UpdateState()
{
    _difficulties->UpdateState();
    _events->UpdateState();
    _playButtons->UpdateState();
    _chapters->UpdateState();
    _bottomMenu->UpdateState();
    _coins->UpdateState();
}

void MainMenuScreen::ShowFirstPopups()
{
    BlockScreen();
    // An accepted tutorial skips the popups and leaves the screen blocked; the UnblockScreen
    // signal releases it later.
    if (_chapters->TryShowTutorial())
        return;
    const platform::Action again = WhileShown().Guard([this] { ShowFirstPopups(); });
    // The chain stops at the first popup that accepts, and the action starts again from the top.
    // If the update popup shows, the other three are not tried; once it declines on a later pass,
    // the stories start popup gets its turn.
    const bool shown = _popups.TryShowUpdatePopup(again) || _popups.TryShowDetectiveStoriesStartPopup(again) ||
                       _popups.TryShowDetectiveStoriesFinishPopup(again) || _popups.TryShowCasesStartPopup(again);
    if (!shown)
        UnblockScreen();
}

}
