#include "blockpuzzle/BlockPuzzleInstaller.h"

namespace blockpuzzle {

void InstallBlockPuzzle(platform::Container&) {}

}
