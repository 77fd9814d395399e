#pragma once

namespace platform {
class Container;
}

namespace puzzle {

/// The board, and the services that run a level on it.
void InstallSession(platform::Container& container);

}
