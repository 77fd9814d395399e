/*
 * Runs the installers of all layers on one container, in a fixed order. The shell comes last, and
 * its installer already resolves services such as UIPanels, so those must be bound by then.
 */
#include "shell/boot/GameInstallers.h"

#include "blockpuzzle/BlockPuzzleInstaller.h"
#include "data/DataInstaller.h"
#include "economy/EconomyInstaller.h"
#include "framework/FrameworkInstaller.h"
#include "modes/ModesInstaller.h"
#include "puzzle/PuzzleInstaller.h"
#include "services/ServicesInstaller.h"
#include "shell/ShellInstaller.h"

namespace shell {

void InstallGame(platform::Container& container)
{
    framework::InstallFramework(container);
    data::InstallData(container);
    services::InstallServices(container);
    economy::InstallEconomy(container);
    puzzle::InstallPuzzle(container);
    modes::InstallModes(container);
    blockpuzzle::InstallBlockPuzzle(container);
    InstallShell(container);
}

}
