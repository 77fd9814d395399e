/*
 * Declares the single entry point that binds the advert services.
 */
#pragma once

namespace platform {
class Container;
}

namespace economy {

void InstallAds(platform::Container& container);

}
