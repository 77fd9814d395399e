/*
 * Declares the single call that binds the chapter classes.
 */
#pragma once

namespace platform {
class Container;
}

namespace blockpuzzle {

void InstallChapters(platform::Container& container);

}
