#pragma once

namespace platform {
class Container;
}

namespace puzzle {

/// The game screen, its dialogs and the clue rules.
void InstallHud(platform::Container& container);

}
