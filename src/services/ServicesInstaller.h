/*
 * Declares the single entry point for registering the services.
 */
#pragma once

namespace platform {
class Container;
}

namespace services {

void InstallServices(platform::Container& container);

}
