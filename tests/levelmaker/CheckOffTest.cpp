/*
 * Checks that the rule made for each clue ticks the clue off at the expected moment, and never on
 * a board where the clue is false. Two hand-built puzzles pin exact replay steps, while a sweep
 * over drawn levels compares each rule with every possible board. Puzzle gives the same board,
 * clues and skill to CheckOffRules and to Replay, so a rule and the replay it is timed against
 * belong to one level. True and EachSolution serve as the independent judge for the sweep.
 */
#include "levelmaker/CheckOff.h"
#include "DrawnLevels.h"
#include "levelmaker/ClueChooser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace levelmaker {
namespace {

/// A level's clues, and what the rules are made from.
struct Puzzle {
    Solution solution;
    std::vector<Clue> clues;
    // These reach the rules but not the replay, which is played from the main clues alone.
    std::vector<Clue> extraClues = {};
    Skill skill = Skill::Novice;

    Replay Replayed() const { return Replay(solution.Size(), clues, skill); }
    std::vector<Rule> Rules() const { return CheckOffRules(solution, clues, extraClues, skill); }
};

Solution Straight(BoardSize size)
{
    Solution solution;
    for (int c = 0; c < size.categories; ++c) {
        auto& elements = solution.elements.emplace_back(size.entities);
        // Element i of each category falls in column i, so {0, 1} is together with {1, 1} and {2,
        // 1}.
        std::iota(elements.begin(), elements.end(), 0);
    }
    return solution;
}

/// Read off the clue by its plain meaning, without the solver.
bool True(const Clue& clue, const Solution& solution)
{
    const auto& e = clue.entities;
    const auto together = [&](Entity a, Entity b) { return solution.Together(a, b); };
    const auto rank = [&](Entity a) { return solution.Partner(a, clue.scale).element; };
    switch (clue.kind) {
    case ClueKind::Is:
        return together(e[0], e[1]);
    case ClueKind::Not:
        return !together(e[0], e[1]);
    case ClueKind::Either:
        // Exactly one may hold: if the subject has both, true != true makes the clue false.
        return together(e[0], e[1]) != together(e[0], e[2]);
    case ClueKind::Less:
        return rank(e[0]) < rank(e[1]);
    case ClueKind::Gap:
        // The gap is signed: with gap 2, ranks 0 and 2 fit, but 2 and 0 give -2 and do not.
        return rank(e[1]) - rank(e[0]) == clue.gap;
    case ClueKind::Pairs:
        return (together(e[0], e[2]) && together(e[1], e[3])) != (together(e[0], e[3]) && together(e[1], e[2]));
    case ClueKind::Neither:
    case ClueKind::Different:
        for (size_t i = 0; i < e.size(); ++i) {
            for (size_t j = 0; j < i; ++j) {
                // A loose clue tests only pairs with the first entity. Of three, a strict one
                // tests (1,0), (2,0) and (2,1), and a loose one skips (2,1).
                if (together(e[i], e[j]) && (j == 0 || !clue.loose))
                    return false;
            }
        }
        return true;
    }
    // A kind with no case counts as false, so the sweep would report the level's own solution as a
    // counterexample.
    return false;
}

/// Every filling of the board.
void EachSolution(BoardSize size, const std::function<void(const Solution&)>& visit)
{
    // One object is rewritten in place, so a visitor that keeps a board must copy it.
    Solution solution = Straight(size);
    const std::function<void(int)> fill = [&](int category) {
        if (category == size.categories)
            return visit(solution);
        auto& elements = solution.elements[category];
        // next_permutation ends the loop when it wraps round to sorted order, so only a sorted
        // start covers every ordering.
        std::ranges::sort(elements);
        do {
            fill(category + 1);
        } while (std::ranges::next_permutation(elements).found);
    };
    // Category 0 stays fixed, since reordering whole columns gives the same pairings. A 3x3 board
    // thus has 3! * 3! = 36 fillings.
    fill(1);
}

bool Meets(const Rule& rule, const Solution& solution)
{
    // A mark without check wants its two entities apart. An empty rule is met by every board.
    return std::ranges::all_of(rule, [&](const Mark& mark) { return solution.Together(mark.a, mark.b) == mark.check; });
}

bool OwnCell(const Mark& mark, const Clue& clue)
{
    const auto own = [&](Entity entity) { return std::ranges::find(clue.entities, entity) != clue.entities.end(); };
    return own(mark.a) && own(mark.b);
}

// The first easy level as it shipped: "Doris did not enter a 20 kg vegetable" waited for another gardener's check at
// 20 kg, though the player crosses Doris at 20 kg on reading it.
TEST(CheckOffTest, AClueThatTheGridShowsAtOnceIsTickedAtOnce)
{
    const Entity zoya{0, 0}, doris{0, 1}, compliments{1, 1}, threats{1, 2}, kg20{2, 1}, kg25{2, 2};
    // Each inner list is a category and each position a column: column 0 joins Zoya, compliments
    // {1, 1} and 25 kg {2, 2}, and threats {1, 2} share column 2 with 20 kg {2, 1}.
    const Puzzle puzzle{{{{0, 1, 2}, {1, 0, 2}, {2, 0, 1}}},
                        {{ClueKind::Not, {doris, kg20}},
                         {ClueKind::Not, {doris, threats}},
                         {ClueKind::Is, {compliments, kg25}},
                         {ClueKind::Is, {zoya, compliments}}}};
    const Replay replay = puzzle.Replayed();
    const auto rules = puzzle.Rules();
    ASSERT_EQ(rules.size(), 4u);
    EXPECT_EQ(replay.Holds(rules[0]), 1);
    EXPECT_EQ(replay.Holds(rules[1]), 2);
    EXPECT_EQ(replay.Holds(rules[2]), 3);
}

TEST(CheckOffTest, ACrossThatACheckHasGreyedIsNoPlayersCross)
{
    const Entity a{0, 0}, b{1, 0}, c{1, 1};
    const Puzzle puzzle{Straight({3, 3}),
                        {{ClueKind::Is, {a, b}},
                         {ClueKind::Not, {a, c}},
                         {ClueKind::Is, {{0, 1}, c}},
                         {ClueKind::Is, {a, {2, 0}}},
                         {ClueKind::Is, {{0, 1}, {2, 1}}}}};
    const Replay replay = puzzle.Replayed();
    // b and c share a category, so checking a with b already rules out a with c, and a rule that
    // asks for the player's cross there cannot hold.
    EXPECT_EQ(replay.Holds({{a, c, false}}), Replay::Never);
    EXPECT_EQ(replay.Holds({{a, b}}), 1);
    // So the second line is ticked by the check that greyed its cell.
    EXPECT_EQ(replay.Holds(puzzle.Rules()[1]), 1);
}

// Over many drawn levels of every style: a rule holds in the solution, makes its clue true on any board that meets it,
// leaves the lower blocks alone but for the clue's own cells, and ticks before the win, but for the last.
TEST(CheckOffTest, EveryRuleIsSoundAndTicksBeforeTheWin)
{
    int loose = 0;
    const int levels =
        ForEachDrawnLevel("check-off", {BoardSize{3, 3}, BoardSize{3, 4}, BoardSize{4, 3}, BoardSize{4, 4}}, 6,
                          [&](DrawnLevel& level, ClueChooser& chooser) {
                              // Both rewrites must come before the Puzzle copies the clues, or the
                              // rules would be tested on clues that the level no longer has.
                              chooser.Loosen(level.clues);
                              loose += static_cast<int>(std::ranges::count_if(level.clues, &Clue::loose));
                              chooser.Plain(level.clues, level.extras);
                              const Puzzle puzzle{level.solution, level.clues, level.extras, level.style->skill};
                              std::vector<Clue> lines = puzzle.clues;
                              // Rules come in this order, clues first and then extras, so one
                              // index serves both lists.
                              lines.insert(lines.end(), puzzle.extraClues.begin(), puzzle.extraClues.end());
                              const auto rules = puzzle.Rules();
                              // A failure here leaves only this level's visit, and the sweep goes
                              // on.
                              ASSERT_EQ(rules.size(), lines.size());
                              const Replay replay = puzzle.Replayed();
                              for (size_t line = 0; line < lines.size(); ++line) {
                                  const Rule& rule = rules[line];
                                  const std::string where = level.Where() + " line " + std::to_string(line + 1);
                                  EXPECT_TRUE(Meets(rule, level.solution)) << where;
                                  int counterexamples = 0;
                                  EachSolution(level.size, [&](const Solution& other) {
                                      // Failing boards are tallied, so a bad rule gives one
                                      // failure per line and not one per board.
                                      counterexamples += Meets(rule, other) && !True(lines[line], other);
                                  });
                                  EXPECT_EQ(counterexamples, 0) << where;
                                  for (const Mark& mark : rule)
                                      EXPECT_TRUE(Deciding(mark) || OwnCell(mark, lines[line])) << where;
                                  // Where the level has an extra clue, it is the last line, so all
                                  // the main clues are held to this.
                                  if (line + 1 < lines.size()) {
                                      EXPECT_LE(replay.Holds(rule), replay.Marks()) << where;
                                  }
                              }
                          });
    // Seeds that yield no level are skipped, so this floor keeps the sweep from passing on too
    // few.
    EXPECT_GT(levels, 40);
    EXPECT_GT(loose, 0) << "no loose clue was tried";
}

}
}
