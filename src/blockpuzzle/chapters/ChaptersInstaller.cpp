/*
 * Binds the chapter classes in the container, with the catalogue also reachable as
 * IBlockPuzzleParams and the loader as an IWaiter.
 */
#include "blockpuzzle/chapters/ChaptersInstaller.h"

#include "blockpuzzle/chapters/BlockPuzzleLoader.h"
#include "blockpuzzle/chapters/ChapterProgress.h"

namespace blockpuzzle {

void InstallChapters(platform::Container& container)
{
    container.Bind<BlockPuzzleParams>().As<contracts::IBlockPuzzleParams>();
    container.Bind<BlockPuzzleLoader>().As<framework::IWaiter>();
    container.Bind<ChapterProgress>();
}

}
