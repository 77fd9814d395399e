/*
 * Fills in a logic grid as far as reasoning without a guess allows. Marks is a symmetric table of
 * title pairs, which start open and can be marked once. Deduce draws on two sources until neither
 * adds a mark: Grid works from the marks alone, and a Reading tries the ways in which one clue can
 * hold under the marks and crosses what appears in none of them. The grid is settled again
 * whenever a clue has marked something, so the next clue sees all that follows. A contradiction
 * stops the work and leaves the marks as they stand.
 */
#include "Deduction.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace content {

using State = Marks::State;

// Every title has a row and a column, so 3 categories of 3 make 9 titles and 81 cells. The cells
// for pairs within one category stay open and are not consulted. _titles must be declared before
// _cells, which is sized with it.
Marks::Marks(int categories, int entities)
    : _categories(categories),
      _entities(entities),
      _titles(categories * entities),
      _cells(static_cast<size_t>(_titles * _titles), State::Open)
{}

bool Marks::Mark(Title a, Title b, State state)
{
    State& cell = _cells[Index(a) * _titles + Index(b)];
    // The first mark on a cell stands. As none is ever taken back, a loop that goes on only while
    // something was marked must end.
    if (cell != State::Open)
        return false;
    cell = state;
    // Mirrored, so that At gives the same answer in either order.
    _cells[Index(b) * _titles + Index(a)] = state;
    return true;
}

unsigned Marks::Options(Title title, int category) const
{
    if (category == title.category)
        return 1u << title.element;
    unsigned options = 0;
    for (int element = 0; element < _entities; ++element) {
        // Open and checked cells both count, so a check narrows the options only once the grid has
        // crossed the rest of its line.
        if (At(title, {category, element}) != State::Cross)
            options |= 1u << element;
    }
    return options;
}

bool Marks::Complete() const
{
    for (int first = 0; first < _categories; ++first) {
        for (int second = first + 1; second < _categories; ++second) {
            for (int a = 0; a < _entities; ++a) {
                for (int b = 0; b < _entities; ++b) {
                    if (At({first, a}, {second, b}) == State::Open)
                        return false;
                }
            }
        }
    }
    return true;
}

namespace {

using Operator = Formula::Operator;

/// Reasoning on the marks alone. Returns whether it marked anything; sets `contradiction` when a block has no way left.
bool Grid(Marks& marks, bool& contradiction)
{
    const int entities = marks.Entities();
    bool changed = false;
    // A block pairs its two categories one to one: a cell that no such pairing uses is crossed, one that all use
    // checked.
    for (int rows = 0; rows < marks.Categories(); ++rows) {
        for (int columns = rows + 1; columns < marks.Categories(); ++columns) {
            std::vector<int> pairing(static_cast<size_t>(entities));
            // next_permutation visits every order only when it starts from the ascending one. A
            // block with 4 a side has 24 pairings to try.
            std::iota(pairing.begin(), pairing.end(), 0);
            std::vector<int> uses(static_cast<size_t>(entities * entities), 0);
            int ways = 0;
            do {
                bool allowed = true;
                for (int row = 0; row < entities && allowed; ++row)
                    allowed = marks.At({rows, row}, {columns, pairing[row]}) != State::Cross;
                if (!allowed)
                    continue;
                ++ways;
                for (int row = 0; row < entities; ++row)
                    ++uses[row * entities + pairing[row]];
            } while (std::next_permutation(pairing.begin(), pairing.end()));
            if (ways == 0) {
                contradiction = true;
                return changed;
            }
            for (int row = 0; row < entities; ++row) {
                for (int column = 0; column < entities; ++column) {
                    // With 3 a side and row 0 crossed at columns 0 and 1, two pairings are left.
                    // Both use column 2 for row 0, so that cell is checked; neither uses it for
                    // rows 1 and 2, so those are crossed. ways is above 0 here, so a cell cannot
                    // meet both conditions.
                    const int used = uses[row * entities + column];
                    if (used == 0 || used == ways)
                        changed |= marks.Mark({rows, row}, {columns, column}, used ? State::Check : State::Cross);
                }
            }
        }
    }
    // Two titles that have no option in common in a third category are apart. This also carries marks across a check.
    for (int first = 0; first < marks.Categories(); ++first) {
        for (int second = first + 1; second < marks.Categories(); ++second) {
            for (int a = 0; a < entities; ++a) {
                for (int b = 0; b < entities; ++b) {
                    const Title x{first, a}, y{second, b};
                    if (marks.At(x, y) != State::Open)
                        continue;
                    for (int third = 0; third < marks.Categories(); ++third) {
                        if (third == first || third == second)
                            continue;
                        // If x is checked with element 2 of the third category, its options are by
                        // now 100 in bits; if y is crossed there, its options are at most 011, and
                        // nothing is shared. One such category is enough.
                        if ((marks.Options(x, third) & marks.Options(y, third)) == 0) {
                            changed |= marks.Mark(x, y, State::Cross);
                            break;
                        }
                    }
                }
            }
        }
    }
    return changed;
}

/// One clue with the marks: each title that the clue names is someone, with an element in each category. A reading
/// gives each of them elements that the marks allow, such that two titles are one person exactly when they agree in a
/// category, and makes the clue true. An element that no reading gives is crossed.
class Reading {
public:
    Reading(const Formula& clue, const Marks& marks) : _clue(clue), _marks(marks)
    {
        Collect(clue);
        // One row for each title, one column for each category. A title knows its own element from
        // the start, and its other columns become the slots to fill: 2 titles in 3 categories give
        // 4.
        _values.assign(_titles.size(), std::vector<int>(static_cast<size_t>(marks.Categories()), Unknown));
        for (size_t who = 0; who < _titles.size(); ++who) {
            _values[who][_titles[who].category] = _titles[who].element;
            for (int category = 0; category < marks.Categories(); ++category) {
                if (category != _titles[who].category)
                    _slots.push_back({who, category});
            }
        }
        _seen = _values;
        for (auto& seen : _seen)
            std::ranges::fill(seen, 0);
    }

    /// Returns whether it marked anything; sets `contradiction` when the clue has no reading at all.
    bool Apply(Marks& marks, bool& contradiction)
    {
        // One reading is needed anyway to rule out a contradiction, and the elements it records in
        // _seen need no search of their own.
        if (!Search(0)) {
            contradiction = true;
            return false;
        }
        bool changed = false;
        for (const auto& [who, category] : _slots) {
            // Deduce passes the same object as _marks and marks, so a cross made here narrows the
            // searches after it. It costs no reading, since only an element that is in none of
            // them is crossed.
            const unsigned options = _marks.Options(_titles[who], category);
            for (int element = 0; element < _marks.Entities(); ++element) {
                if (!(options & (1u << element)) || Seen(who, category, element))
                    continue;
                _values[who][category] = element;
                // Search leaves the value of a fixed slot alone, so it is set before the call and
                // cleared after it.
                _fixed = {who, category};
                const bool found = Search(0);
                _values[who][category] = Unknown;
                _fixed.reset();
                if (!found)
                    changed |= marks.Mark(_titles[who], {category, element}, State::Cross);
            }
        }
        return changed;
    }

private:
    static constexpr int Unknown = -1;

    struct Slot {
        size_t who;
        int category;

        bool operator==(const Slot&) const = default;
    };

    void Collect(const Formula& formula)
    {
        for (const Formula& part : formula.parts)
            Collect(part);
        if (formula.op == Operator::Is || formula.op == Operator::Less || formula.op == Operator::Gap) {
            for (const Title& title : {formula.a, formula.b}) {
                if (std::ranges::find(_titles, title) == _titles.end())
                    _titles.push_back(title);
            }
        }
    }

    // The title must be one that Collect has found; for another the index would be past the end.
    size_t Who(Title title) const { return std::ranges::find(_titles, title) - _titles.begin(); }

    bool Seen(size_t who, int category, int element) const { return _seen[who][category] & (1 << element); }

    bool Search(size_t next)
    {
        if (next == _slots.size()) {
            // With every slot filled the clue must come out true. While slots are still open the
            // tests below ask only that it is not false, so an undecided clue lets the search go
            // on.
            if (Evaluate(_clue) != true)
                return false;
            for (const auto& [who, category] : _slots)
                _seen[who][category] |= 1 << _values[who][category];
            return true;
        }
        const Slot slot = _slots[next];
        if (_fixed == slot)
            return Consistent(slot.who) && Evaluate(_clue) != false && Search(next + 1);
        const unsigned options = _marks.Options(_titles[slot.who], slot.category);
        for (int element = 0; element < _marks.Entities(); ++element) {
            if (!(options & (1u << element)))
                continue;
            _values[slot.who][slot.category] = element;
            if (Consistent(slot.who) && Evaluate(_clue) != false && Search(next + 1)) {
                // Cleared on success as well, so the next search starts from unknown slots. The
                // reading itself is kept in _seen.
                _values[slot.who][slot.category] = Unknown;
                return true;
            }
        }
        _values[slot.who][slot.category] = Unknown;
        return false;
    }

    /// Whether what is known of this title agrees with the marks and with every other title.
    bool Consistent(size_t who) const
    {
        const auto& ours = _values[who];
        for (int first = 0; first < _marks.Categories(); ++first) {
            for (int second = first + 1; second < _marks.Categories(); ++second) {
                if (ours[first] != Unknown && ours[second] != Unknown &&
                    _marks.At({first, ours[first]}, {second, ours[second]}) == State::Cross)
                    return false;
            }
        }
        for (size_t other = 0; other < _titles.size(); ++other) {
            if (other == who)
                continue;
            const auto& theirs = _values[other];
            bool same = false, apart = _titles[other].category == _titles[who].category;
            for (int category = 0; category < _marks.Categories(); ++category) {
                // Agreeing in one category makes two titles the same person and differing in one
                // makes them two, so both at once rule the reading out.
                if (ours[category] != Unknown && theirs[category] != Unknown)
                    (ours[category] == theirs[category] ? same : apart) = true;
            }
            if (same && apart)
                return false;
            if (!apart)
                continue;
            // Two people apart cannot hold a pair of elements that the marks check together.
            for (int first = 0; first < _marks.Categories(); ++first) {
                for (int second = 0; second < _marks.Categories(); ++second) {
                    if (first != second && ours[first] != Unknown && theirs[second] != Unknown &&
                        _marks.At({first, ours[first]}, {second, theirs[second]}) == State::Check)
                        return false;
                }
            }
        }
        return true;
    }

    int Value(Title title, int category) const { return _values[Who(title)][category]; }

    Truth Evaluate(const Formula& formula) const
    {
        return content::Evaluate(formula, [&](const Formula& atom) -> Truth {
            if (atom.op == Operator::Is) {
                // Either side can settle it. For title {0, 1} being {2, 0}, the first must have
                // element 0 in category 2, or the second element 1 in category 0.
                const int a = Value(atom.a, atom.b.category);
                const int b = Value(atom.b, atom.a.category);
                if (a != Unknown)
                    return a == atom.b.element;
                if (b != Unknown)
                    return b == atom.a.element;
                return std::nullopt;
            }
            const int a = Value(atom.a, atom.scale);
            const int b = Value(atom.b, atom.scale);
            if (a == Unknown || b == Unknown)
                return std::nullopt;
            // A gap has a direction: with a gap of 2, a = 0 and b = 2 fit, but a = 2 and b = 0 do
            // not.
            return atom.op == Operator::Less ? a < b : b - a == atom.gap;
        });
    }

    const Formula& _clue;
    const Marks& _marks;
    std::vector<Title> _titles;
    std::vector<Slot> _slots;
    std::vector<std::vector<int>> _values;
    std::vector<std::vector<int>> _seen;
    std::optional<Slot> _fixed;
};

bool Settle(Marks& marks, bool& contradiction)
{
    bool changed = false;
    while (!contradiction && Grid(marks, contradiction))
        changed = true;
    return changed;
}

}

Deduction Deduce(const std::vector<Formula>& clues, int categories, int entities)
{
    Deduction deduction{Marks(categories, entities)};
    bool& contradiction = deduction.contradiction;
    for (bool changed = true; changed && !contradiction;) {
        changed = Settle(deduction.marks, contradiction);
        for (const Formula& clue : clues) {
            // A new Reading each time, because what an earlier one has seen may no longer be
            // possible under the marks made since.
            if (!contradiction && Reading(clue, deduction.marks).Apply(deduction.marks, contradiction)) {
                changed = true;
                Settle(deduction.marks, contradiction);
            }
        }
    }
    return deduction;
}

}
