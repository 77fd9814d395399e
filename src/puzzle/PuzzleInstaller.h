/*
 * Declares the single call that installs the puzzle into a container.
 */
#pragma once

namespace platform {
class Container;
}

namespace puzzle {

void InstallPuzzle(platform::Container& container);

}
