#pragma once

namespace platform {
class Container;
}

namespace shell {

/// Binds every service of the game, layer by layer.
void InstallGame(platform::Container& container);

}
