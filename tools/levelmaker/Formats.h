#pragma once

#include "Curriculum.h"

#include <filesystem>

namespace levelmaker {

/// Texts by their path inside the content folder.
using Files = std::map<std::filesystem::path, std::string>;

/// The files that the game and the content checks read. There is one level for each slot, in the same order.
Files GameFiles(const std::vector<Slot>& slots, const std::vector<Level>& levels);

}
