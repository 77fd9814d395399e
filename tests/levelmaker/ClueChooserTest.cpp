#include "levelmaker/ClueChooser.h"
#include "levelmaker/Solver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace levelmaker {
namespace {

/// The clues whose sentences must also say that two subjects are two, or that two things do not both hold.
bool Formal(const Clue& clue)
{
    const auto& e = clue.entities;
    const bool twoCategories = e.size() > 2 && e[1].category != e[2].category;
    return (clue.kind == ClueKind::Neither && twoCategories && !clue.loose) ||
           (clue.kind == ClueKind::Either && twoCategories &&
            !(clue.loose && (e[1].category == 0 || e[2].category == 0))) ||
           (clue.kind == ClueKind::Different && (!clue.loose || e.size() > 3));
}

// Over many drawn levels of every style: the swap leaves a puzzle that a player solves to the same solution, about as
// hard, with as many clues, none of them spare, and the extra clue still of use; what it swaps in is never formal.
TEST(ClueChooserTest, PlainerCluesKeepThePuzzle)
{
    int formalBefore = 0;
    int formalAfter = 0;
    for (const BoardSize size : {BoardSize{3, 4}, BoardSize{4, 4}, BoardSize{4, 5}}) {
        for (const Style* style : Styles) {
            for (int seed = 0; seed < 8; ++seed) {
                Random random("plain", seed * 100 + size.categories * 10 + size.entities);
                Solution solution;
                for (int c = 0; c < size.categories; ++c)
                    solution.elements.push_back(random.Permutation(size.entities));
                ClueChooser chooser(solution, {size.categories - 1}, {}, *style, random);
                auto clues = chooser.Choose();
                if (!clues)
                    continue;
                std::vector<Clue> extras;
                if (const auto extra = chooser.ChooseExtra(*clues))
                    extras.push_back(*extra);
                chooser.Loosen(*clues);
                const auto before = *clues;
                const int grade = *Solver(size, before, style->skill).Solve();
                chooser.Plain(*clues, extras);

                const std::string where = std::to_string(size.categories) + "x" + std::to_string(size.entities) + " " +
                                          std::string(style->name) + " seed " + std::to_string(seed);
                ASSERT_EQ(clues->size(), before.size()) << where;
                Solver solver(size, *clues, style->skill);
                const auto after = solver.Solve();
                ASSERT_TRUE(after) << where;
                EXPECT_LE(std::abs(*after - grade), std::max(1, grade / 20)) << where;
                for (int c = 1; c < size.categories; ++c) {
                    for (int e = 0; e < size.entities; ++e)
                        EXPECT_TRUE(solver.Marks().Checked(solution.Of(e, 0), solution.Of(e, c))) << where;
                }
                for (size_t i = 0; i < clues->size(); ++i) {
                    auto fewer = *clues;
                    fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(i));
                    EXPECT_FALSE(Solver(size, fewer, style->skill).Solve()) << where << " clue " << i + 1;
                    const bool kept = (*clues)[i].kind == before[i].kind && (*clues)[i].entities == before[i].entities;
                    EXPECT_TRUE(kept || (Formal(before[i]) && !Formal((*clues)[i]))) << where << " clue " << i + 1;
                    formalBefore += Formal(before[i]);
                    formalAfter += Formal((*clues)[i]);
                }
                if (!extras.empty()) {
                    auto helped = *clues;
                    helped.push_back(extras.front());
                    EXPECT_LT(*Solver(size, helped, style->skill).Solve(), *after) << where;
                }
            }
        }
    }
    EXPECT_GT(formalBefore, 0) << "no formal clue was drawn";
    EXPECT_LT(formalAfter, formalBefore) << "no formal clue was swapped";
}

}
}
