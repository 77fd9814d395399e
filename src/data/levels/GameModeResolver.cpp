/*
 * Maps each difficulty to the game mode it is played in, and configuration words to difficulties.
 * Both are fixed tables with no state.
 */
#include "data/levels/GameModeResolver.h"

namespace data {

using enum Difficulty;

GameMode GameModeResolver::GetModeByDifficulty(Difficulty difficulty)
{
    // Without a default label, compilers can warn about an enumerator left out; a value outside
    // the enum reaches the throw.
    switch (difficulty) {
    case Tutorial:
    case Easy:
    case Normal:
    case Hard:
    case Sequence:
    case Insane:
        return GameMode::Casual;
    case Daily:
        return GameMode::DailyChallenge;
    case Stories:
        return GameMode::DetectiveStory;
    case Cases:
        return GameMode::Cases;
    case BlockPuzzle:
        return GameMode::BlockPuzzle;
    }
    throw std::out_of_range("difficulty");
}

Difficulty DifficultyConverter::GetDifficultyByString(std::string_view difficulty)
{
    // BlockPuzzle has no word here, so no text selects it.
    static constexpr std::pair<std::string_view, Difficulty> Words[] = {
        {"tutorial", Tutorial}, {"easy", Easy}, {"normal", Normal}, {"hard", Hard},  {"sequence", Sequence},
        {"insane", Insane},     {"dc", Daily},  {"ds", Stories},    {"cases", Cases}};
    for (const auto& [word, meaning] : Words) {
        if (platform::EqualIgnoringCase(word, difficulty))
            return meaning;
    }
    return Easy;
}

}
