#pragma once

#include "Grid.h"

#include <optional>
#include <span>

namespace levelmaker {

/// How much a player is expected to see.
enum class Skill {
    Novice,    ///< Reads clues, fills a line's last cell, carries marks across a check.
    Seasoned,  ///< Also parts two entities that have no option in common.
    Expert,    ///< Also uses two lines that share two cells, and what both halves of an either-or rule out.
};

/// Solves as a person does: one clue at a time against the marks on the grid, the easiest step first, never a guess.
class Solver {
public:
    Solver(BoardSize size, std::span<const Clue> clues, Skill skill);

    /// Goes as far as it can. The result is the grade, the summed effort of the steps, if that solves the puzzle.
    std::optional<int> Solve();

    /// Whether the clues allow several solutions. This one does guess.
    static bool Ambiguous(BoardSize size, std::span<const Clue> clues);

    const Grid& Marks() const { return _grid; }

    /// Reports every mark of the solving to come, in the order in which it is deduced.
    void Watch(const Grid::Watcher& watcher) { _grid.Watch(&watcher); }

private:
    bool Step();
    bool FillLastCell();
    bool CarryAcrossCheck();
    bool RereadClue();
    bool PartStrangers();
    bool UseTwinLines();
    bool WeighAlternatives();

    bool Apply(const Clue& clue);
    bool ApplyEither(Entity a, Entity b, Entity c, bool inclusive);
    bool ApplyComparison(const Clue& clue);
    bool KeepEither(Entity a, Entity b, Entity c, int category);
    bool AnyEntity(auto&& step);
    int CountSolutions(int limit);

    Grid _grid;
    std::span<const Clue> _clues;
    Skill _skill;
    int _effort = 0;
};

}
