/*
 * Declares the call that adds the daily mode to a container.
 */
#pragma once

namespace platform {
class Container;
}

namespace modes {

void InstallDaily(platform::Container& container);

}
