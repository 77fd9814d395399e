#pragma once

#include "Solver.h"

#include <string_view>

namespace levelmaker {

/// What a level asks of its player, apart from its size. Shipped levels depend on these numbers: add a style rather
/// than change one.
struct Style {
    std::string_view name;
    Skill skill;
    bool lean;                               ///< No clue can be spared, even by a player who guesses.
    int mixedPercent;                        ///< How often the two halves of a clue come from different categories.
    std::array<int, ClueKindCount> weights;  ///< How often each kind of clue is drawn.
};

// Weights: is, not, either, neither, less, gap, pairs, different.
inline constexpr Style Gentle{"gentle", Skill::Novice, false, 0, {5, 6, 2, 3, 4, 2, 0, 0}};
inline constexpr Style Plain{"plain", Skill::Novice, true, 35, {3, 4, 3, 4, 5, 4, 1, 2}};
inline constexpr Style Tricky{"tricky", Skill::Seasoned, true, 55, {2, 3, 4, 4, 5, 5, 2, 3}};
inline constexpr Style Fiendish{"fiendish", Skill::Expert, true, 70, {1, 2, 5, 3, 5, 6, 4, 3}};

inline constexpr std::array Styles{&Gentle, &Plain, &Tricky, &Fiendish};

}
