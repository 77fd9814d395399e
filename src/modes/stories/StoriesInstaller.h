/*
 * Declares the function that binds the story mode's services and panels.
 */
#pragma once

namespace platform {
class Container;
}

namespace modes {

void InstallStories(platform::Container& container);

}
