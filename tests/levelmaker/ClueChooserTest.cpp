#include "DrawnLevels.h"
#include "levelmaker/Solver.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

namespace levelmaker {
namespace {

/// The clues whose sentences must also say that two subjects are two, or that two things do not both hold, and the
/// "neither" that leaves one of three.
bool Formal(const Clue& clue, int entities)
{
    const auto& e = clue.entities;
    const bool twoCategories = e.size() > 2 && e[1].category != e[2].category;
    return (clue.kind == ClueKind::Neither && twoCategories && !clue.loose) ||
           (clue.kind == ClueKind::Neither && !twoCategories && entities == 3) ||
           (clue.kind == ClueKind::Either && twoCategories &&
            !(clue.loose && (e[1].category == 0 || e[2].category == 0))) ||
           (clue.kind == ClueKind::Different && (!clue.loose || e.size() > 3));
}

/// Pairs of denials that are one denial in two halves: both deny one subject something of one category ("Poppy is
/// neither 10 nor 11" and "Poppy is not 9 and is not taking home the beetle").
int SplitDenials(const std::vector<Clue>& clues)
{
    // What a denial says its subject is not: a "neither" denies its first the other two, a plain "not" either of its
    // two the other.
    const auto denied = [](const Clue& c) {
        std::map<Entity, std::set<Entity>> of;
        const auto& e = c.entities;
        if (c.kind == ClueKind::Not) {
            of[e[0]].insert(e[1]);
            of[e[1]].insert(e[0]);
        } else if (c.kind == ClueKind::Neither) {
            of[e[0]] = {e[1], e[2]};
        }
        return of;
    };
    int split = 0;
    for (size_t i = 0; i < clues.size(); ++i) {
        for (size_t j = i + 1; j < clues.size(); ++j) {
            const auto a = denied(clues[i]);
            const auto b = denied(clues[j]);
            const bool halves = std::ranges::any_of(a, [&](const auto& subject) {
                const auto other = b.find(subject.first);
                return other != b.end() && std::ranges::any_of(subject.second, [&](Entity x) {
                           return std::ranges::any_of(other->second,
                                                      [&](Entity y) { return x != y && x.category == y.category; });
                       });
            });
            split += halves;
        }
    }
    return split;
}

/// The "neither" clues with a half the puzzle needs nothing of: "Neither Morgan nor the 70-year-old sailed on the
/// Medusa", where the clues say without it that Morgan did not.
int SpareHalves(BoardSize size, std::vector<Clue> clues)
{
    int spare = 0;
    for (Clue& clue : clues) {
        // One of three that is none of the other two is said as "neither" too.
        const bool neither = clue.kind == ClueKind::Neither ||
                             (clue.kind == ClueKind::Different && clue.loose && clue.entities.size() == 3);
        if (!neither)
            continue;
        const Clue said = clue;
        spare += std::ranges::any_of(std::array<size_t, 2>{1, 2}, [&](size_t kept) {
            clue = {ClueKind::Not, {said.entities[0], said.entities[kept]}};
            return !Solver::Ambiguous(size, clues);
        });
        clue = said;
    }
    return spare;
}

/// Whether after says what before does, but with names where the clues pair each name with what before described.
bool NamedAfter(const Clue& before, const Clue& after, const std::vector<Clue>& clues)
{
    const auto paired = [&](Entity name, Entity described) {
        return name.category == 0 && described.category != 0 && std::ranges::any_of(clues, [&](const Clue& clue) {
                   return clue.kind == ClueKind::Is && std::ranges::count(clue.entities, name) > 0 &&
                          std::ranges::count(clue.entities, described) > 0;
               });
    };
    auto was = before.entities;
    auto is = after.entities;
    std::ranges::sort(was);
    std::ranges::sort(is);
    std::vector<Entity> gone;
    std::vector<Entity> come;
    std::ranges::set_difference(was, is, std::back_inserter(gone));
    std::ranges::set_difference(is, was, std::back_inserter(come));
    return !gone.empty() && gone.size() == come.size() && std::ranges::all_of(come, [&](Entity name) {
        return std::ranges::any_of(gone, [&](Entity described) { return paired(name, described); });
    });
}

// Over many drawn levels of every style: the swap leaves a puzzle that a player solves to the same solution, about as
// hard, with as many clues, none of them spare, and the extra clue still of use; what it swaps in is never formal, no
// level ends with more formal clues, and a clue that says a name in place of a description says it where another clue
// pairs the two; a denial said in two halves, a second "one … and the other …", and a "neither" with a half that
// nothing needs are mostly swapped too.
TEST(ClueChooserTest, PlainerCluesKeepThePuzzle)
{
    int formalBefore = 0;
    int formalAfter = 0;
    int namings = 0;
    int splitBefore = 0;
    int splitAfter = 0;
    int pairsTwiceBefore = 0;
    int pairsTwiceAfter = 0;
    int spareBefore = 0;
    int spareAfter = 0;
    // "Tilda did not take 6 tries and does not keep the spider": two facts of a name fastened together.
    const auto glued = [](const std::vector<Clue>& list) {
        return std::ranges::count_if(list, [](const Clue& clue) {
            const auto& e = clue.entities;
            return clue.kind == ClueKind::Neither && e[0].category == 0 && e[1].category != 0 && e[2].category != 0 &&
                   e[1].category != e[2].category;
        });
    };
    std::ptrdiff_t gluedBefore = 0;
    std::ptrdiff_t gluedAfter = 0;
    ForEachDrawnLevel(
        "plain", {BoardSize{3, 3}, BoardSize{3, 4}, BoardSize{4, 4}, BoardSize{4, 5}}, 8,
        [&](DrawnLevel& level, ClueChooser& chooser) {
            const BoardSize size = level.size;
            const Skill skill = level.style->skill;
            chooser.Loosen(level.clues);
            const auto before = level.clues;
            const int grade = *Solver(size, before, skill).Solve();
            chooser.Plain(level.clues, level.extras);
            const auto& clues = level.clues;
            const auto formal = [&](const Clue& clue) { return Formal(clue, size.entities); };

            const std::string where = level.Where();
            ASSERT_EQ(clues.size(), before.size()) << where;
            Solver solver(size, clues, skill);
            const auto after = solver.Solve();
            ASSERT_TRUE(after) << where;
            EXPECT_LE(std::abs(*after - grade), std::max(1, grade / 20)) << where;
            for (int c = 1; c < size.categories; ++c) {
                for (int e = 0; e < size.entities; ++e)
                    EXPECT_TRUE(solver.Marks().Checked(level.solution.Of(e, 0), level.solution.Of(e, c))) << where;
            }
            for (size_t i = 0; i < clues.size(); ++i) {
                auto fewer = clues;
                fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(i));
                EXPECT_FALSE(Solver(size, fewer, skill).Solve()) << where << " clue " << i + 1;
                const bool kept = clues[i].kind == before[i].kind && clues[i].entities == before[i].entities;
                const bool named = clues[i].kind == before[i].kind && NamedAfter(before[i], clues[i], clues);
                EXPECT_TRUE(kept || named || !formal(clues[i])) << where << " clue " << i + 1;
                namings += named && !kept;
                formalBefore += formal(before[i]);
                formalAfter += formal(clues[i]);
            }
            EXPECT_LE(std::ranges::count_if(clues, formal), std::ranges::count_if(before, formal)) << where;
            splitBefore += SplitDenials(before);
            splitAfter += SplitDenials(clues);
            const auto pairsTwice = [](const std::vector<Clue>& list) {
                return std::ranges::count(list, ClueKind::Pairs, &Clue::kind) > 1;
            };
            pairsTwiceBefore += pairsTwice(before);
            pairsTwiceAfter += pairsTwice(clues);
            spareBefore += SpareHalves(size, before);
            spareAfter += SpareHalves(size, clues);
            // "Either Mortimer or the 200-year ghost …", said without "not both", holds for a reader who takes it
            // as "one or both", whatever was swapped in beside it.
            auto asRead = clues;
            for (Clue& clue : asRead)
                clue.inclusive = clue.inclusive || (clue.kind == ClueKind::Either && clue.loose);
            EXPECT_FALSE(Solver::Ambiguous(size, asRead)) << where;
            // A clue drawn afresh brings no spare half of its own.
            EXPECT_LE(SpareHalves(size, clues), SpareHalves(size, before)) << where;
            gluedBefore += glued(before);
            gluedAfter += glued(clues);
            if (!level.extras.empty()) {
                auto helped = clues;
                helped.push_back(level.extras.front());
                EXPECT_LT(*Solver(size, helped, skill).Solve(), *after) << where;
            }
        });
    EXPECT_GT(formalBefore, 0) << "no formal clue was drawn";
    EXPECT_LT(formalAfter, formalBefore) << "no formal clue was swapped";
    EXPECT_GT(namings, 0) << "no clue took a name";
    EXPECT_LT(splitAfter, splitBefore) << "no denial said in two halves was swapped";
    EXPECT_LT(pairsTwiceAfter, pairsTwiceBefore) << "no level kept from saying one and the other twice";
    EXPECT_LT(spareAfter * 2, spareBefore) << "most halves that nothing needs were kept";
    EXPECT_LT(gluedAfter, gluedBefore) << "no two facts of a name fastened together were parted";
}

// Neighbours that speak of one entity ("The pirate spoilt more takes than the robot. The pirate spoilt 20 takes.").
int Alike(const std::vector<Clue>& clues)
{
    int alike = 0;
    for (size_t i = 1; i < clues.size(); ++i) {
        alike += std::ranges::any_of(
            clues[i].entities, [&](Entity entity) { return std::ranges::count(clues[i - 1].entities, entity) > 0; });
    }
    return alike;
}

// Spreading only reorders: the same clues, the same grade, never more neighbours alike, and over many levels far fewer.
TEST(ClueChooserTest, SpreadCluesKeepThePuzzleAndPartNeighbours)
{
    int before = 0;
    int after = 0;
    ForEachDrawnLevel(
        "spread", {BoardSize{3, 4}, BoardSize{4, 4}, BoardSize{4, 5}}, 6, [&](DrawnLevel& level, ClueChooser& chooser) {
            const Skill skill = level.style->skill;
            const auto drawn = level.clues;
            chooser.Spread(level.clues);
            const std::string where = level.Where();
            EXPECT_EQ(Solver(level.size, level.clues, skill).Solve(), Solver(level.size, drawn, skill).Solve())
                << where;
            auto sorted = level.clues;
            auto sortedDrawn = drawn;
            const auto key = [](const Clue& clue) { return std::pair{clue.kind, clue.entities}; };
            std::ranges::sort(sorted, {}, key);
            std::ranges::sort(sortedDrawn, {}, key);
            EXPECT_TRUE(std::ranges::equal(sorted, sortedDrawn, {}, key, key)) << where;
            EXPECT_LE(Alike(level.clues), Alike(drawn)) << where;
            before += Alike(drawn);
            after += Alike(level.clues);
        });
    EXPECT_LT(after * 3, before) << "the clues were hardly spread";
}
}
}
