/*
 * Declares the one call that installs the modes into a container.
 */
#pragma once

namespace platform {
class Container;
}

namespace modes {

void InstallModes(platform::Container& container);

}
