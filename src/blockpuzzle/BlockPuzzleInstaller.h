/*
 * Declares the single call that adds the block puzzle to a container.
 */
#pragma once

namespace platform {
class Container;
}

namespace blockpuzzle {

void InstallBlockPuzzle(platform::Container& container);

}
