/*
 * Registers the services of the block puzzle in the container, after those of its chapters. The
 * configuration, patterns, stored data, views and dialogs bound here are what
 * `BlockPuzzleGameHandler` and its collaborators are built from.
 */
#include "blockpuzzle/BlockPuzzleInstaller.h"

#include "blockpuzzle/BlockPuzzleGameHandler.h"
#include "blockpuzzle/chapters/ChaptersInstaller.h"
#include "blockpuzzle/game/AnalyticsWrapper.h"
#include "blockpuzzle/game/BlockPuzzleConfigurator.h"
#include "blockpuzzle/game/InputLocks.h"
#include "blockpuzzle/game/ShapePatternProvider.h"
#include "blockpuzzle/game/TurnProcessor.h"
#include "blockpuzzle/persistence/BlockPuzzleAttempt.h"
#include "blockpuzzle/persistence/BlockPuzzleUserData.h"
#include "blockpuzzle/tutorial/Tutorial.h"
#include "blockpuzzle/ui/PauseDialog.h"
#include "blockpuzzle/ui/ResultScreen.h"
#include "blockpuzzle/ui/Scoreboard.h"
#include "blockpuzzle/views/Board.h"
#include "blockpuzzle/views/Roster.h"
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
    container.Bind<BlockPuzzleConfigurator>();
    // Bound under its contract too, so that code outside the block puzzle can ask for it without
    // knowing the class.
    container.Bind<BlockPuzzleUserData>().As<contracts::IBlockPuzzleUserData>().Eager();
    container.Bind<BlockPuzzleAttempt>().Eager();
    container.Bind<AnalyticsWrapper>();
    container.Bind<InputLocks>();
    container.Bind<Board>();
    container.Bind<Roster>();
    container.Bind<TurnProcessor>();
    container.Bind<Tutorial>();
    container.Bind<Scoreboard>();
    container.Bind<PauseDialog>();
    container.Bind<ResultScreen>();
    // Ten of its constructor's arguments are bound above. The stage, back key, ad manager and main
    // mediator are not, so the container must get them elsewhere.
    container.Bind<BlockPuzzleGameHandler>();
}

}
