#pragma once

#include "contracts/Enums.h"
#include "contracts/LevelData.h"
#include "platform/DateTime.h"
#include "platform/OrderedMap.h"

namespace data {

using contracts::BoosterType;
using contracts::Difficulty;
using contracts::GameMode;
using contracts::LevelData;
using platform::DateTime;
using platform::OrderedMap;

/// The difficulties of the main menu, which count toward the total progress.
inline constexpr std::array MainDifficulties{Difficulty::Easy, Difficulty::Normal, Difficulty::Hard,
                                             Difficulty::Insane};

}
