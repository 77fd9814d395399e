/*
 * Declares the single entry point that registers the economy module.
 */
#pragma once

namespace platform {
class Container;
}

namespace economy {

void InstallEconomy(platform::Container& container);

}
