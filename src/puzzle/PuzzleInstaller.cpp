#include "puzzle/PuzzleInstaller.h"

namespace puzzle {

void InstallPuzzle(platform::Container&) {}

}
