#pragma once

namespace platform {

/// Asks the desktop not to dim or lock the screen while this process runs: a player may think for minutes.
void KeepScreenAwake();

}
