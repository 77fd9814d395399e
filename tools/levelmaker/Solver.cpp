/*
 * Narrows down which elements each entity can still go with, held as bit masks in a Grid, until
 * the puzzle is solved or no technique helps. Solve takes in the clues one by one, then repeats
 * Step, which tries the techniques from the easiest up and stops at the first that marks
 * something. A technique must therefore return true only when it has changed the grid, or the
 * loops around Step would not end. CountSolutions runs the same steps and guesses where they give
 * out. The effort of reading and of each step adds up to the grade.
 */
#include "Solver.h"

namespace levelmaker {

namespace {

/// The effort of taking a clue in for the first time, by kind.
constexpr std::array<int, ClueKindCount> ReadingEffort{1, 1, 2, 2, 3, 3, 4, 2};

/// A clue that offers a choice comes down to statements "a goes with exactly one of b and c".
std::vector<std::array<Entity, 3>> Alternatives(const Clue& clue)
{
    const auto& e = clue.entities;
    if (clue.kind == ClueKind::Either)
        return {{e[0], e[1], e[2]}};
    // Two pairs in an unknown order: for each of the four entities, the partner is one of the two
    // on the other side.
    if (clue.kind == ClueKind::Pairs)
        return {{e[0], e[2], e[3]}, {e[1], e[2], e[3]}, {e[2], e[0], e[1]}, {e[3], e[0], e[1]}};
    return {};
}

}

// The clues are only viewed, so they must outlive the solver and its copies.
Solver::Solver(BoardSize size, std::span<const Clue> clues, Skill skill) : _grid(size), _clues(clues), _skill(skill) {}

// Effort adds up in a member, so a solver can give its grade only once.
std::optional<int> Solver::Solve()
{
    for (const Clue& clue : _clues) {
        Apply(clue);
        _effort += ReadingEffort[static_cast<int>(clue.kind)];
    }
    while (!_grid.Solved() && !_grid.Broken() && Step()) {
    }
    return _grid.Solved() ? std::optional(_effort) : std::nullopt;
}

// The lowest skill is enough, since guesses settle what its steps leave open. Counting stops at
// two, and clues without a solution give false.
bool Solver::Ambiguous(BoardSize size, std::span<const Clue> clues)
{
    return Solver(size, clues, Skill::Novice).CountSolutions(2) > 1;
}

int Solver::CountSolutions(int limit)
{
    // Past the top band too: only a full grid shows that a guess breaks a clue.
    while (!_grid.Broken() && Step()) {
    }
    if (_grid.Broken() || _grid.Solved())
        return _grid.Solved();

    int count = 0;
    // Branching on one undecided entity is enough: a solution gives it exactly one element of
    // category 0, so no solution is counted in two branches.
    AnyEntity([&](Entity entity) {
        const Options options = _grid.OptionsOf(entity, 0);
        if (std::has_single_bit(options))
            return false;
        // Each pass clears the lowest set bit: options 1010 are tried as element 1, then as
        // element 3.
        for (Options left = options; left != 0 && count < limit; left &= left - 1) {
            Solver guess = *this;
            guess._grid.Check(entity, {0, std::countr_zero(left)});
            count += guess.CountSolutions(limit - count);
        }
        return true;
    });
    return count;
}

bool Solver::Step()
{
    struct Technique {
        bool (Solver::*use)();
        Skill skill;
        int effort;
    };
    // Order and effort both shape the grade: a harder technique is used, and paid for, only when
    // the easier ones find nothing.
    static constexpr std::array<Technique, 6> easiestFirst{{{&Solver::FillLastCell, Skill::Novice, 1},
                                                            {&Solver::CarryAcrossCheck, Skill::Novice, 2},
                                                            {&Solver::RereadClue, Skill::Novice, 3},
                                                            {&Solver::PartStrangers, Skill::Seasoned, 6},
                                                            {&Solver::UseTwinLines, Skill::Expert, 7},
                                                            {&Solver::WeighAlternatives, Skill::Expert, 9}}};
    for (const Technique& technique : easiestFirst) {
        if (technique.skill <= _skill && (this->*technique.use)()) {
            _effort += technique.effort;
            return true;
        }
    }
    return false;
}

bool Solver::AnyEntity(auto&& step)
{
    for (int c = 0; c < _grid.Size().categories; ++c) {
        for (int e = 0; e < _grid.Size().entities; ++e) {
            if (step(Entity{c, e}))
                return true;
        }
    }
    return false;
}

bool Solver::FillLastCell()
{
    return AnyEntity([&](Entity a) {
        for (int c = 0; c < _grid.Size().categories; ++c) {
            const Options options = _grid.OptionsOf(a, c);
            if (std::has_single_bit(options) && _grid.Check(a, {c, std::countr_zero(options)}))
                return true;
        }
        return false;
    });
}

bool Solver::CarryAcrossCheck()
{
    return AnyEntity([&](Entity a) {
        for (int c = a.category + 1; c < _grid.Size().categories; ++c) {
            if (!std::has_single_bit(_grid.OptionsOf(a, c)))
                continue;
            const Entity b{c, std::countr_zero(_grid.OptionsOf(a, c))};
            bool marked = false;
            for (int third = 0; third < _grid.Size().categories; ++third) {
                // a and b belong to the same subject, so each keeps only what both allow. With
                // 0111 for a and 1110 for b, a drops to 0110, and b, read against the narrowed a,
                // does too.
                marked |= _grid.Keep(a, third, _grid.OptionsOf(b, third));
                marked |= _grid.Keep(b, third, _grid.OptionsOf(a, third));
            }
            if (marked)
                return true;
        }
        return false;
    });
}

bool Solver::RereadClue()
{
    return std::ranges::any_of(_clues, [&](const Clue& clue) { return Apply(clue); });
}

bool Solver::PartStrangers()
{
    return AnyEntity([&](Entity a) {
        return AnyEntity([&](Entity b) {
            if (b.category <= a.category || !_grid.Open(a, b))
                return false;
            for (int third = 0; third < _grid.Size().categories; ++third) {
                // Options such as 0011 and 1100 share no bit, so no subject could have both a and
                // b.
                if ((_grid.OptionsOf(a, third) & _grid.OptionsOf(b, third)) == 0)
                    return _grid.Cross(a, b);
            }
            return false;
        });
    });
}

bool Solver::UseTwinLines()
{
    const auto claim = [&](Entity a, int twin, int category) {
        const Options options = _grid.OptionsOf(a, category);
        // Two elements with the same two options use them up between them. If both have 0110, the
        // others in their category lose those bits and keep at most 1001.
        if (std::popcount(options) != 2 || _grid.OptionsOf({a.category, twin}, category) != options)
            return false;
        bool marked = false;
        for (int other = 0; other < _grid.Size().entities; ++other) {
            if (other != a.element && other != twin)
                marked |= _grid.Keep({a.category, other}, category, ~options);
        }
        return marked;
    };
    return AnyEntity([&](Entity a) {
        for (int twin = 0; twin < a.element; ++twin) {
            for (int category = 0; category < _grid.Size().categories; ++category) {
                if (claim(a, twin, category))
                    return true;
            }
        }
        return false;
    });
}

// Carries an either-or into categories that the clue does not name: whatever neither b nor c can
// have there, a cannot have either.
bool Solver::WeighAlternatives()
{
    for (const Clue& clue : _clues) {
        for (const auto& [a, b, c] : Alternatives(clue)) {
            for (int category = 0; category < _grid.Size().categories; ++category) {
                if (KeepEither(a, b, c, category))
                    return true;
            }
        }
    }
    return false;
}

bool Solver::Apply(const Clue& clue)
{
    const auto& e = clue.entities;
    bool marked = false;
    switch (clue.kind) {
    case ClueKind::Is:
        return _grid.Check(e[0], e[1]);
    case ClueKind::Less:
    case ClueKind::Gap:
        return ApplyComparison(clue);
    case ClueKind::Either:
    case ClueKind::Pairs:
        for (const auto& [a, b, c] : Alternatives(clue))
            marked |= ApplyEither(a, b, c, clue.inclusive);
        break;
    case ClueKind::Not:
    case ClueKind::Neither:
    case ClueKind::Different:
        for (size_t i = 0; i < e.size(); ++i) {
            for (size_t j = 0; j < i; ++j) {
                if (clue.Parts(i, j))
                    marked |= _grid.Cross(e[i], e[j]);
            }
        }
        break;
    }
    return marked;
}

bool Solver::ApplyEither(Entity a, Entity b, Entity c, bool inclusive)
{
    // Within one category, b and c together bound what a can have. Across two, b and c cannot
    // share a subject, or a would go with both, which only an inclusive clue permits.
    bool marked = b.category == c.category ? KeepEither(a, b, c, b.category) : !inclusive && _grid.Cross(b, c);
    for (const auto& [one, other] : {std::pair(b, c), std::pair(c, b)}) {
        if (!_grid.Open(a, one))
            marked |= _grid.Check(a, other);
        if (_grid.Checked(a, one) && !inclusive)
            marked |= _grid.Cross(a, other);
    }
    return marked;
}

bool Solver::KeepEither(Entity a, Entity b, Entity c, int category)
{
    return _grid.Keep(a, category, _grid.OptionsOf(b, category) | _grid.OptionsOf(c, category));
}

bool Solver::ApplyComparison(const Clue& clue)
{
    const Entity low = clue.entities[0];
    const Entity high = clue.entities[1];
    const int widest = clue.kind == ClueKind::Gap ? clue.gap : _grid.Size().entities;
    Options above = 0;
    Options below = 0;
    // A gap clue shifts by its exact gap; a less clue with no gap set shifts by each distance from
    // 1 up. With 4 elements and low at 0010, less leaves 1100 for high, and a gap of 2 leaves
    // 1000.
    for (int gap = std::max(clue.gap, 1); gap <= widest; ++gap) {
        above |= _grid.OptionsOf(low, clue.scale) << gap;
        below |= _grid.OptionsOf(high, clue.scale) >> gap;
    }
    // Both masks are complete before the first mark. The order is strict, so low and high cannot
    // be the same subject.
    bool marked = _grid.Cross(low, high);
    marked |= _grid.Keep(low, clue.scale, below);
    marked |= _grid.Keep(high, clue.scale, above);
    return marked;
}

}
