#include "blockpuzzle/BlockPuzzleInstaller.h"

#include "blockpuzzle/chapters/ChaptersInstaller.h"
#include "blockpuzzle/game/BlockPuzzleConfig.h"
#include "blockpuzzle/game/ShapePatternProvider.h"
#include "blockpuzzle/persistence/BlockPuzzleAttempt.h"
#include "blockpuzzle/persistence/BlockPuzzleUserData.h"
#include "platform/Clock.h"
#include "platform/Container.h"
#include "platform/LifeCycle.h"
#include "platform/Random.h"

namespace blockpuzzle {

void InstallBlockPuzzle(platform::Container& container)
{
    InstallChapters(container);
    container.Bind<BlockPuzzleConfig>();
    container.Bind<ShapePatternPack>();
    container.Bind<ShapePatternProvider>();
    container.Bind<BlockPuzzleUserData>().As<contracts::IBlockPuzzleUserData>().Eager();
    container.Bind<BlockPuzzleAttempt>().Eager();
}

}
