#pragma once

#include "Curriculum.h"

#include <array>
#include <climits>
#include <filesystem>
#include <map>

namespace levelmaker {

/// A rule's demand on one cell: that it shows a check, or a cross that the player made. A grey cross, which a check
/// draws across its row and column, is neither.
struct Mark {
    Entity a;
    Entity b;
    bool check = true;

    auto operator<=>(const Mark&) const = default;
};

/// All its marks shown, a clue line is ticked off.
using Rule = std::vector<Mark>;

/// The marks of a player who solves a level as its solver does, from the first to the win.
class Replay {
public:
    static constexpr int Never = INT_MAX;

    Replay(BoardSize size, std::span<const Clue> clues, Skill skill);

    /// How many marks the player has made when the rule first holds; Never when it does not before the win.
    int Holds(const Rule& rule) const;

    /// How many marks it takes for some way of each part of a clue to hold.
    int Shows(const std::vector<std::vector<Rule>>& parts) const;
    /// How many the win takes.
    int Marks() const { return _marks; }

private:
    enum class Shown { Check, Cross, Grey };
    struct Cell {
        Shown shown;
        int since;
    };
    using Key = std::pair<Entity, Entity>;

    static Key KeyOf(Entity a, Entity b) { return a.category < b.category ? Key(a, b) : Key(b, a); }
    void Check(Entity a, Entity b);
    void Cross(Entity a, Entity b);

    BoardSize _size;
    std::map<Key, Cell> _cells;
    int _marks = 0;
};

/// Whether the cell lies in a block that decides the level.
inline bool Deciding(const Mark& mark)
{
    return mark.a.category == 0 || mark.b.category == 0;
}

/// Every way of marks of the solution that makes the clue true, whatever else is marked, by its parts. A rule takes
/// one way for each part.
std::vector<std::vector<Rule>> WaysToShow(const Clue& clue, const Solution& solution);

/// One rule for each clue line, extra clues last, of cells in the deciding blocks or the clue's own: the one that the
/// replay meets soonest, and of those the one with the fewest crosses, then the fewest cells in lower blocks, then the
/// fewest cells.
std::vector<Rule> CheckOffRules(const Solution& solution, std::span<const Clue> clues, std::span<const Clue> extraClues,
                                Skill skill);

/// [block, y, x] of the game's board.
std::array<int, 3> CellOf(const Mark& mark, int categories);

/// The rules of a check-off file, by level id.
std::map<std::string, std::vector<Rule>> ReadCheckOffRules(const std::filesystem::path& file,
                                                           const std::vector<Level>& levels);

/// How soon the rules tick their lines in the replay, by section.
std::string TickFigures(const std::vector<Slot>& slots, const std::vector<Level>& levels,
                        const std::map<std::string, std::vector<Rule>>& rules);

}
