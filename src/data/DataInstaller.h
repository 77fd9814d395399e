/*
 * Declares the single call that registers the data services.
 */
#pragma once

namespace platform {
class Container;
}

namespace data {

void InstallData(platform::Container& container);

}
