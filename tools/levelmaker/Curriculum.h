#pragma once

#include "Level.h"

namespace levelmaker {

/// A place in a section, and the level that it calls for.
struct Slot {
    std::string section;
    Recipe recipe;          ///< Its grade is the one to aim at. Its theme is named only where the plot fixes one.
    bool scripted = false;  ///< Theme and size come from a [level] section.
    int part = 0;           ///< Of a picture: which of its levels this is, and how many it has.
    int parts = 0;
};

/// Every level of the game, section by section in the order of the level map.
std::vector<Slot> Curriculum();

}
