#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <vector>

namespace levelmaker {

/// One title of a board or of a theme; both numbers count from 0.
struct Entity {
    int category = 0;
    int element = 0;

    auto operator<=>(const Entity&) const = default;
};

/// What a clue says of its entities a, b, c and d.
enum class ClueKind {
    Is,         ///< a goes with b.
    Not,        ///< a does not go with b.
    Either,     ///< a goes with exactly one of b and c.
    Neither,    ///< a is neither b nor c, which are not each other unless the clue is loose.
    Less,       ///< a stands earlier than b on the scale.
    Gap,        ///< a stands exactly `gap` steps earlier than b on the scale.
    Pairs,      ///< Of a and b, one goes with c and the other with d.
    Different,  ///< No two of the entities go together; if loose, a goes with none of the others.
};

inline constexpr int ClueKindCount = 8;

inline const char* KindName(ClueKind kind)
{
    static constexpr std::array<const char*, ClueKindCount> names{"is",   "not", "either", "neither",
                                                                  "less", "gap", "pairs",  "different"};
    return names[static_cast<std::size_t>(kind)];
}

struct Clue {
    ClueKind kind = ClueKind::Is;
    std::vector<Entity> entities;
    int scale = 0;  ///< The ordered category of a comparison.
    int gap = 0;
    /// Of a Neither: nothing is said of b and c; of a Different: only that a is none of the others. Other clues tell
    /// the rest apart. Of an Either, only the words are loose: they do not say that b and c differ.
    bool loose = false;
    /// Of an Either, as a reader may take it: a goes with b or c, or both.
    bool inclusive = false;

    /// Of a Not, Neither or Different: whether it holds that entities i and j are not one subject.
    bool Parts(size_t i, size_t j) const { return !loose || i == 0 || j == 0; }
};

}
