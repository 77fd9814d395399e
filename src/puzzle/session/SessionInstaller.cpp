#include "puzzle/session/SessionInstaller.h"

#include "framework/panels/UIPanels.h"
#include "puzzle/board/GameplayElementsPool.h"
#include "puzzle/board/TouchAndGesturesService.h"
#include "puzzle/session/BlackFadeScreen.h"
#include "puzzle/session/ClearMistakesWave.h"
#include "puzzle/session/DayZeroPlayTime.h"
#include "puzzle/session/GameState.h"
#include "puzzle/session/InstallReport.h"
#include "puzzle/session/LevelEnding.h"
#include "puzzle/session/LevelSkipService.h"
#include "puzzle/session/SessionServices.h"

namespace puzzle {

void InstallSession(platform::Container& container)
{
    container.Bind<TouchAndGesturesService>().Eager();
    container.Bind<CellServices>();
    container.Bind<GameplayElementsPool>().As<framework::IWaiter>().Eager();
    container.Bind<SessionServices>();
    // After the pool, so that it goes first: its blocks and its tutorial refer to the pool's cells.
    container.Bind<GameState>().As<contracts::IGameState>().Eager();
    container.Bind<LevelSkipService>();
    container.Bind<InstallReport>();

    container.Resolve<framework::UIPanels>().Add<BlackFadeScreen>("Puzzle", framework::Layer::Fade);
}

}
