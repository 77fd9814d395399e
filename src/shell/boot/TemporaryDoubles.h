#pragma once

namespace platform {
class Container;
}

namespace shell {

/// Stands in for what is not built yet. Installed first, so that a real binding wins.
void InstallTemporaryDoubles(platform::Container& container);

}
