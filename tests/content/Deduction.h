#pragma once

#include "Formula.h"

#include <cstdint>

namespace content {

/// What a player has marked on a board: every pair of titles of two categories is open, checked or crossed.
class Marks {
public:
    enum class State : std::uint8_t { Open, Check, Cross };

    Marks(int categories, int entities);

    int Categories() const { return _categories; }
    int Entities() const { return _entities; }
    State At(Title a, Title b) const { return _cells[Index(a) * _titles + Index(b)]; }
    /// Returns whether the cell was open.
    bool Mark(Title a, Title b, State state);
    /// The elements of a category that a title may still go with, one bit each.
    unsigned Options(Title title, int category) const;
    bool Complete() const;

private:
    int Index(Title title) const { return title.category * _entities + title.element; }

    int _categories;
    int _entities;
    int _titles;
    std::vector<State> _cells;
};

struct Deduction {
    Marks marks;
    /// A clue that no filling of the marks allows, which a sound reasoner on true clues never meets.
    bool contradiction = false;
};

/// Marks what a person finds without guessing: looking at one clue at a time, with only the titles it names and the
/// marks already made on their lines, and reasoning on the grid alone (a block holds one check a line, and two titles
/// that can share nothing in some category are apart). Every mark follows from the clues, so a complete board is their
/// one solution.
Deduction Deduce(const std::vector<Formula>& clues, int categories, int entities);

}
