/*
 * Declares the single call that sets up the framework in a container.
 */
#pragma once

namespace platform {
class Container;
}

namespace framework {

void InstallFramework(platform::Container& container);

}
