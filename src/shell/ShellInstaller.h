/*
 * Declares the one call that adds the shell to a container.
 */
#pragma once

namespace platform {
class Container;
}

namespace shell {

void InstallShell(platform::Container& container);

}
