/*
 * Declares the one call that registers the case mode.
 */
#pragma once

namespace platform {
class Container;
}

namespace modes {

void InstallCases(platform::Container& container);

}
