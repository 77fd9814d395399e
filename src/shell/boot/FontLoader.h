#pragma once

namespace shell {

/// Gives the game's fonts a fallback for Asian scripts, where the system has one.
void LoadFonts();

}
