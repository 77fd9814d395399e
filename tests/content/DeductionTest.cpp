#include "Deduction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace content {
namespace {

Formula Or(Title a, Title b, Title c)
{
    return {Formula::Operator::Or, {Formula::Is(a, b), Formula::Is(a, c)}};
}

Formula Xor(Title a, Title b, Title c)
{
    return {Formula::Operator::Xor, {Formula::Is(a, b), Formula::Is(a, c)}};
}

/// The marks as statements, so that a search can tell whether they still allow a solution.
std::vector<Formula> Statements(const Marks& marks)
{
    std::vector<Formula> statements;
    for (int first = 0; first < marks.Categories(); ++first) {
        for (int second = first + 1; second < marks.Categories(); ++second) {
            for (int a = 0; a < marks.Entities(); ++a) {
                for (int b = 0; b < marks.Entities(); ++b) {
                    const Formula is = Formula::Is({first, a}, {second, b});
                    if (const auto state = marks.At({first, a}, {second, b}); state != Marks::State::Open)
                        statements.push_back(state == Marks::State::Check ? is : Formula::Not(is));
                }
            }
        }
    }
    return statements;
}

// These allow one solution, but no clue on its own, with the marks, adds a mark once the grid is settled: a reader
// would have to try a case and see where it leads. The reasoner must stop there rather than search.
TEST(Deduction, StopsWhereOnlyAGuessWouldGoOn)
{
    const std::vector<Formula> clues{Or({0, 0}, {1, 2}, {2, 2}), Xor({0, 1}, {2, 2}, {1, 1}),
                                     Xor({1, 0}, {2, 1}, {0, 1}), Or({1, 2}, {0, 2}, {2, 0})};
    int solutions = 0;
    std::array<int, 3> second{0, 1, 2}, third{0, 1, 2};
    do {
        do {
            auto board = clues;
            for (int e = 0; e < 3; ++e) {
                board.push_back(Formula::Is({0, e}, {1, second[e]}));
                board.push_back(Formula::Is({0, e}, {2, third[e]}));
            }
            solutions += Possible(board, 3);
        } while (std::ranges::next_permutation(third).found);
    } while (std::ranges::next_permutation(second).found);
    ASSERT_EQ(solutions, 1);
    const Deduction deduction = Deduce(clues, 3, 3);
    EXPECT_FALSE(deduction.contradiction);
    EXPECT_FALSE(deduction.marks.Complete());
    auto marked = clues;
    const auto statements = Statements(deduction.marks);
    EXPECT_FALSE(statements.empty());
    marked.insert(marked.end(), statements.begin(), statements.end());
    EXPECT_TRUE(Possible(marked, 3));
}

}
}
