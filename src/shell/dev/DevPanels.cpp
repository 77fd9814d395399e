#include "shell/dev/DevPanels.h"

#include "contracts/IAdManager.h"
#include "contracts/IMainMediator.h"
#include "data/saves/ICommonSaveData.h"
#include "framework/panels/UIManager.h"
#include "framework/stage/ScreenNavigationService.h"
#include "modes/stories/DetectiveStoriesScreen.h"
#include "puzzle/session/GameState.h"
#include "shell/dev/DeveloperConsole.h"

namespace shell {

using namespace contracts;
using data::ICommonSaveData;
using puzzle::GameState;

namespace {

[[noreturn]] void CrashGame()
{
    try {
        throw std::out_of_range("Description of exception");
    } catch (...) {
        std::throw_with_nested(std::runtime_error("(ignore) this is a test crash"));
    }
}

}

void DevPanels::Initialize()
{
    AddLevelActions();
    AddDifficultySkippers();
    _console.AddAction("Disable ADS (inter)", [this] { The<IAdManager>().DisableInter(); });
    _console.AddAction(
        "Daily calendar", [this] { The<framework::ScreenNavigationService>().GoToDailyChallenges(); },
        [this] { return The<framework::UIManager>().IsShow("MainMenuScreen"); });
    const auto eventScreen = [this] {
        return The<framework::UIManager>().TryGetPanel<modes::DetectiveStoriesScreen>();
    };
    _console.AddAction(
        "Next story level",
        [eventScreen] {
            if (auto* screen = eventScreen())
                screen->Menu()->SkipLevel();
        },
        [eventScreen] { return eventScreen() != nullptr; });
    _console.AddAction("Crash", CrashGame);
}

void DevPanels::AddLevelActions()
{
    const auto inLevel = [this] { return The<IMainMediator>().IsInActiveGameplay(); };
    const auto inTutorial = [this, inLevel] { return inLevel() && !The<ICommonSaveData>().TutorialsFinished(); };
    const auto pastTutorial = [=] { return inLevel() && !inTutorial(); };
    _console.AddAction(
        "Skip tutorial", [this] { The<GameState>().SkipTutorials(); }, inTutorial);
    _console.AddAction(
        "Next level", [this] { The<GameState>().Win(); }, pastTutorial);
    _console.AddAction(
        "Previous level", [this] { The<GameState>().GoToBackLevel(); }, pastTutorial);
    _console.AddAction(
        "Toggle solution", [this] { ShowSolutionToggled.Raise(_showSolution = !_showSolution); }, inLevel);
}

void DevPanels::AddDifficultySkippers()
{
    const auto inMenu = [this] { return The<framework::UIManager>().IsShow("MainMenuScreen"); };
    for (const auto difficulty : data::MainDifficulties) {
        const auto skip = [this, difficulty] {
            The<ICommonSaveData>().SkipDifficulty(difficulty);
            The<IMainMediator>().CloseMainMenu([this] { The<IMainMediator>().ShowMainMenu(); });
        };
        _console.AddAction(QString::fromStdString("Skip " + platform::NameOf(difficulty)), skip, inMenu);
    }
}

}
