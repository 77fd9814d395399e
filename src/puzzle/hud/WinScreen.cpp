/*
 * Shows the result of a won level and leads on from it. ShowPanel takes the win data, works out
 * the texts, the number and the offer, announces them together and then calls Show, which reveals
 * the screen after a short delay. The ways out go through BeginLeaving first and then hand over to
 * the navigation or the mediator.
 */
#include "puzzle/hud/WinScreen.h"

#include "contracts/IBlockPuzzleParams.h"
#include "contracts/IGameState.h"
#include "data/config/CommonGameConfig.h"
#include "data/levels/GameModeResolver.h"
#include "economy/rewards/WinNavigation.h"
#include "platform/BackKey.h"
#include "puzzle/hud/HudServices.h"

namespace puzzle {

using namespace contracts;

namespace {

constexpr double FadeInDelay = 0.5;
constexpr auto LevelTerm = "win/level";

const char* CompletedAllTerm(Difficulty section)
{
    switch (section) {
    case Difficulty::Easy:
        return "win/completed_all/easy";
    case Difficulty::Normal:
        return "win/completed_all/normal";
    case Difficulty::Hard:
        return "win/completed_all/hard";
    case Difficulty::Insane:
        return "win/completed_all/insane";
    default:
        return LevelTerm;
    }
}

}

WinScreen::WinScreen(HudServices& services, data::CommonGameConfig& config, economy::WinNavigation& navigation,
                     platform::Lazy<IBlockPuzzleParams> blockPuzzle, platform::BackKey& backKey)
    : _services(services), _config(config), _navigation(navigation), _blockPuzzle(blockPuzzle), _backKey(backKey)
{
    // The buttons stay off until the reveal in Show.
    SetInteractable(false);
}

void WinScreen::ShowPanel(bool showInstant)
{
    UIPanel::ShowPanel(showInstant);
    const auto* win = DataAs<WinData>();
    const auto mode = data::GameModeResolver::GetModeByDifficulty(_services.Common.SelectedDifficulty());
    if (!win || (mode != GameMode::Casual && mode != GameMode::BlockPuzzle))
        return;
    // Has to be set before ChooseOffer, which asks the navigation about this difficulty.
    _passedDifficulty = win->LevelLocation.Difficulty;
    ChooseTerms();
    _levelNumber = LevelNumber();
    _offer = ChooseOffer();
    Q_EMIT changed();
    Show();
}

void WinScreen::GoToMainMenu()
{
    BeginLeaving();
    _navigation.GoToMainMenu(_passedDifficulty, WhileLoaded().Guard([this] { InvokeHidePanel(); }));
}

void WinScreen::Continue()
{
    BeginLeaving();
    // Moves the selection before the relaunch, so that the next level is the one selected by then.
    _services.Common.SetSelectedLevelIndex(_services.Common.SelectedLevelIndex() + 1);
    _services.Mediator.RelaunchLevel(IGameState::PlacementStartGameWinScreen);
    InvokeHidePanel();
}

void WinScreen::NextLevel()
{
    BeginLeaving();
    _navigation.GotoNextLevel(true);
    InvokeHidePanel();
}

void WinScreen::ChooseTerms()
{
    const auto section = _services.NumberingSection();
    const auto& numbers = _services.Common.MapLevelNumbers();
    if (_services.IsTutorialLevel()) {
        _levelTerm = "win/tutorial";
        _completedTerm = "win/completed_alt";
    } else if (_config.RandomLevelMode() && numbers.contains(section) &&
               _services.Map.LevelCount(section) < numbers.at(section)) {
        // With 100 levels in the section, a stored number of 101 gets here and 100 does not. The
        // completed term is left as it was.
        _levelTerm = CompletedAllTerm(section);
    } else {
        _levelTerm = LevelTerm;
        _completedTerm = "win/completed";
    }
}

int WinScreen::LevelNumber() const
{
    auto& common = _services.Common;
    const auto section = _services.NumberingSection();
    if (section == Difficulty::BlockPuzzle)
        return common.GetBlockPuzzleSaveData().LevelsCompleted();
    if (section == Difficulty::Daily || (section == Difficulty::Tutorial && _services.Map.IsPassedLastTutorial()))
        return common.SelectedLevelIndex() + 1;
    // A section with no stored number yet starts at 1.
    if (!common.MapLevelNumbers().contains(section))
        return 1;
    // The stored number has usually moved on to the next level by now.
    const int stored = common.MapLevelNumbers().at(section);
    // At index 4, the fifth level, a stored 6 gives 5, and a stored 5 stays 5.
    return stored - common.SelectedLevelIndex() == 2 ? stored - 1 : stored;
}

// The order matters: a tutorial is decided before the block puzzle is looked at, and only when
// neither applies does the passed difficulty choose between a random level and the next.
WinScreen::Offer WinScreen::ChooseOffer() const
{
    if (_services.IsTutorialLevel())
        return _services.Common.TutorialsFinished() ? Offer::MainMenu : Offer::Continuation;
    if (_blockPuzzle->Enabled())
        return _services.Common.GetBlockPuzzleSaveData().GetDataForPlayLevel() ? Offer::Next : Offer::MainMenu;
    return _navigation.LeadsToRandomLevel(_passedDifficulty) ? Offer::Random : Offer::Next;
}

void WinScreen::Show()
{
    // The flag keeps a second press of the key from leaving again.
    WhileShown().Own(_backKey.Take(static_cast<int>(framework::Layer::Result), [this] {
        if (!_leaving) {
            BeginLeaving();
            _services.Mediator.GoToMainMenu();
            InvokeHidePanel();
        }
        return true;
    }));
    WhileShown().After(FadeInDelay, [this] {
        Set(_revealed, true);
        SetInteractable(true);
        _services.Audio.PlayOnce("win");
    });
}

void WinScreen::BeginLeaving()
{
    // The flag holds off the back key, and the line below holds off the buttons.
    _leaving = true;
    SetInteractable(false);
}

}
