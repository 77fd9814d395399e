#pragma once

#include "data/Types.h"

namespace data {

struct GameModeResolver {
    static GameMode GetModeByDifficulty(Difficulty difficulty);
};

struct DifficultyConverter {
    /// Reads a word of the story-event configuration. An unknown one is `Easy`.
    static Difficulty GetDifficultyByString(std::string_view difficulty);
};

}
