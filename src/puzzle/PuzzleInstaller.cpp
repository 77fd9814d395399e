/*
 * Installs the puzzle into the container, the session before the HUD.
 */
#include "puzzle/PuzzleInstaller.h"

#include "puzzle/hud/HudInstaller.h"
#include "puzzle/session/SessionInstaller.h"

namespace puzzle {

void InstallPuzzle(platform::Container& container)
{
    InstallSession(container);
    InstallHud(container);
}

}
