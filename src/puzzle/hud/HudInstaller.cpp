/*
 * Registers the services and panels of a level with the container. The panels' constructor
 * arguments, such as HudServices and LevelRestart, are bound here too.
 */
#include "puzzle/hud/HudInstaller.h"

#include "framework/panels/UIPanels.h"
#include "puzzle/clues/LevelValidator.h"
#include "puzzle/clues/LevelValidatorParams.h"
#include "puzzle/hud/BackButtonHandler.h"
#include "puzzle/hud/GameScreen.h"
#include "puzzle/hud/HudServices.h"
#include "puzzle/hud/LevelRestart.h"
#include "puzzle/hud/LooseDialog.h"
#include "puzzle/hud/PauseMenu.h"
#include "puzzle/hud/SecondChanceDialog.h"
#include "puzzle/hud/WinScreen.h"

namespace puzzle {

using framework::Layer;

void InstallHud(platform::Container& container)
{
    // Bound under the interface because PauseMenu asks for ILevelValidatorParams, not for the
    // class.
    container.Bind<LevelValidatorParams>().As<ILevelValidatorParams>();
    container.Bind<LevelValidator>().Eager();
    container.Bind<BackButtonHandler>().Eager();
    container.Bind<HudServices>();
    container.Bind<LevelRestart>();

    // Resolved, not bound, here: the panel registry must already be known to the container when
    // InstallHud is called.
    auto& panels = container.Resolve<framework::UIPanels>();
    panels.Add<GameScreen>("Puzzle", Layer::Screen);
    panels.Add<WinScreen>("Puzzle", Layer::Result);
    panels.Add<LooseDialog>("Puzzle", Layer::Result);
    panels.Add<SecondChanceDialog>("Puzzle", Layer::Result);
    panels.Add<PauseMenu>("Puzzle", Layer::Pause);
}

}
