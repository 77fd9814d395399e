/*
 * Registers developer actions with the console, each as a name, a function to run and, for most, a
 * test that says whether it applies. Initialize adds them group by group: level, mode, chapter and
 * difficulty, then two that are always offered. Actions tied to a screen go through AddActionOn,
 * which finds the panel when needed and keeps no pointer to it. The stored functions capture this
 * object, so it must live as long as the console can call them.
 */
#include "shell/dev/DevPanels.h"

#include "contracts/IAdManager.h"
#include "contracts/IBlockPuzzleUserData.h"
#include "contracts/IMainMediator.h"
#include "data/saves/ICasesSaveData.h"
#include "data/saves/ICommonSaveData.h"
#include "data/saves/ILevelsSaveData.h"
#include "framework/panels/UIManager.h"
#include "modes/cases/CasesParams.h"
#include "modes/cases/CasesScreen.h"
#include "modes/stories/DetectiveStoriesScreen.h"
#include "puzzle/session/GameState.h"
#include "shell/dev/DeveloperConsole.h"
#include "shell/menus/MainMenuScreen.h"

namespace shell {

using namespace contracts;
using data::ICommonSaveData;
using puzzle::GameState;

namespace {

// The second throw has to happen inside the handler, because throw_with_nested attaches the
// exception being handled at that moment. What leaves the function is the runtime error with the
// range error nested in it.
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
    AddModeActions();
    AddChapterActions();
    AddDifficultySkippers();
    _console.AddAction("Disable ADS (inter)", [this] { The<IAdManager>().DisableInter(); });
    _console.AddAction("Crash", CrashGame);
}

// The lookup is made once when the console asks whether to offer the action and again when it
// runs. If the screen has closed in between, running does nothing.
template <class Screen>
void DevPanels::AddActionOn(const QString& name, std::function<void(Screen&)> run, std::function<bool(Screen&)> applies)
{
    const auto find = [this, applies] {
        auto* screen = The<framework::UIManager>().TryGetPanel<Screen>();
        // An empty test means that the screen's being up is enough.
        return screen && (!applies || applies(*screen)) ? screen : nullptr;
    };
    const auto runIfUp = [find, run] {
        if (auto* screen = find())
            run(*screen);
    };
    _console.AddAction(name, runIfUp, [find] { return find() != nullptr; });
}

void DevPanels::AddLevelActions()
{
    const auto inLevel = [this] { return The<IMainMediator>().IsInActiveGameplay(); };
    const auto inTutorial = [this, inLevel] { return inLevel() && !The<ICommonSaveData>().TutorialsFinished(); };
    // The level tests split in two: within a level, exactly one of inTutorial and pastTutorial
    // holds, and outside a level neither does. The lambdas are copied into one another because
    // they outlive this method.
    const auto pastTutorial = [=] { return inLevel() && !inTutorial(); };
    _console.AddAction(
        "Skip tutorial", [this] { The<GameState>().SkipTutorials(); }, inTutorial);
    _console.AddAction(
        "Next level", [this] { The<GameState>().Win(); }, pastTutorial);
    _console.AddAction(
        "Previous level", [this] { The<GameState>().GoToBackLevel(); }, pastTutorial);
    // The flag is flipped first and its new value is sent, so the first use raises true and the
    // second false. It lives here and not in the level, so it carries over to the next one.
    _console.AddAction(
        "Toggle solution", [this] { ShowSolutionToggled.Raise(_showSolution = !_showSolution); }, inLevel);
}

void DevPanels::AddModeActions()
{
    using modes::CasesScreen;
    AddActionOn<MainMenuScreen>("Daily calendar", [](auto& menu) { menu.Events()->GotoSceneDailyChallenges(); });
    AddActionOn<modes::DetectiveStoriesScreen>("Next story level", [](auto& screen) { screen.Menu()->SkipLevel(); });

    const auto passLevel = [this](CasesScreen& screen) {
        // The board counts the passed levels, and the chapters count their records.
        const auto levelId = screen.Menu()->Board()->Level();
        The<data::ILevelsSaveData>().SetLevelPassed(levelId);
        The<data::ICasesSaveData>().SavePassedLevel(levelId);
        screen.Menu()->OnClickChapter(The<modes::CasesParams>().CurrentChapterId());
    };
    // The screen alone is not enough: the board's page must be shown too, since passLevel takes
    // the level from the board.
    AddActionOn<CasesScreen>("Next case level", passLevel,
                             [](CasesScreen& screen) { return screen.Menu()->Board()->Page()->IsShown(); });
}

void DevPanels::AddChapterActions()
{
    const auto hasChapters = [](MainMenuScreen& menu) { return menu.Chapters()->IsEnabled(); };
    // Each action keeps its own copy of the amount and gets its own name, such as "Keys +3". The
    // names must differ, because the console finds an action by name.
    for (const int keys : {1, 3, 10, 100}) {
        const auto grant = [this, keys](MainMenuScreen&) { The<IBlockPuzzleUserData>().GrantKeys(keys); };
        AddActionOn<MainMenuScreen>(QString("Keys +%1").arg(keys), grant, hasChapters);
    }
    const auto winChapter = [this](MainMenuScreen& menu) {
        The<ICommonSaveData>().GetBlockPuzzleSaveData().CompleteCurrentChapter();
        // The completed chapter is saved before the menu redraws its stories.
        The<ICommonSaveData>().Save();
        menu.Chapters()->UpdateStories();
        // A hint may be pointing at the chapter, with the rest of the menu blocked.
        menu.ShowFirstPopups();
    };
    AddActionOn<MainMenuScreen>("Win chapter", winChapter, hasChapters);
}

void DevPanels::AddDifficultySkippers()
{
    for (const auto difficulty : data::MainDifficulties) {
        const auto skip = [this, difficulty](MainMenuScreen&) {
            The<ICommonSaveData>().SkipDifficulty(difficulty);
            // The menu is closed and shown again after the skip is recorded, with the showing left
            // to the callback of the closing.
            The<IMainMediator>().CloseMainMenu([this] { The<IMainMediator>().ShowMainMenu(); });
        };
        AddActionOn<MainMenuScreen>(QString::fromStdString("Skip " + platform::NameOf(difficulty)), skip);
    }
}

}
