/*
 * Parses formulas from JSON and decides by backtracking whether any board satisfies a set of them.
 * Possible joins the formulas under one "and" for a Seating, which queues the titles they mention
 * and seats these one at a time. After each step the whole formula is evaluated in three values,
 * so a branch ends once the answer is settled, even with titles still unseated.
 */
#include "Formula.h"

#include <algorithm>
#include <array>
#include <optional>

namespace content {

namespace {

using Operator = Formula::Operator;

Title ParseTitle(const nlohmann::json& json)
{
    return {json.at(0).get<int>() - 1, json.at(1).get<int>() - 1};
}

/// Seats titles at tables, one title of each category to a table. Titles at one table go together.
class Seating {
public:
    Seating(const std::vector<Formula>& formulas, int tables) : _all(Formula::All(formulas)), _tables(tables)
    {
        for (auto& category : _seats)
            category.fill(Standing);
        // Tables have no identity of their own, so pinning the first category loses no board and
        // spares the search mere swaps of tables.
        for (int table = 0; table < tables; ++table)
            _seats[0][table] = table;
        Queue(_all);
    }

    bool Search(size_t next = 0)
    {
        // A settled false prunes this branch. While the truth is open, some queued title is still
        // unseated, so at(next) stays in range.
        if (const Truth truth = Evaluate(_all))
            return *truth;
        const Title title = _queue.at(next);
        auto& seats = _seats[title.category];
        for (int table = 0; table < _tables; ++table) {
            if (std::ranges::count(seats, table) > 0)
                continue;
            seats[title.element] = table;
            if (Search(next + 1))
                return true;
            seats[title.element] = Standing;
        }
        return false;
    }

private:
    static constexpr int Standing = -1;
    static constexpr int Largest = 8;

    void Queue(Title title)
    {
        if (TableOf(title) == Standing && std::ranges::count(_queue, title) == 0)
            _queue.push_back(title);
    }

    void Queue(const Formula& formula)
    {
        for (const Formula& part : formula.parts)
            Queue(part);
        Queue(formula.a);
        Queue(formula.b);
        // A rank depends on where the scale's elements sit, so all of them are queued. Other
        // operators leave scale at 0, whose titles are already seated.
        for (int element = 0; element < _tables; ++element)
            Queue(Title{formula.scale, element});
    }

    int TableOf(Title title) const { return _seats.at(title.category).at(title.element); }

    std::optional<int> Rank(Title title, int scale) const
    {
        const auto found = std::ranges::find(_seats[scale], TableOf(title));
        // An unseated title would otherwise match the first unseated element, since both hold
        // Standing.
        if (TableOf(title) == Standing || found == _seats[scale].end())
            return std::nullopt;
        return found - _seats[scale].begin();
    }

    Truth Evaluate(const Formula& formula) const
    {
        return content::Evaluate(formula, [&](const Formula& atom) -> Truth {
            if (atom.op == Operator::Is) {
                if (TableOf(atom.a) == Standing || TableOf(atom.b) == Standing)
                    return std::nullopt;
                return TableOf(atom.a) == TableOf(atom.b);
            }
            const auto a = Rank(atom.a, atom.scale);
            const auto b = Rank(atom.b, atom.scale);
            if (!a || !b)
                return std::nullopt;
            // With a gap of 2, ranks 1 and 3 fit, but 3 and 1 give -2 and do not.
            return atom.op == Operator::Less ? *a < *b : *b - *a == atom.gap;
        });
    }

    Formula _all;
    int _tables;
    std::array<std::array<int, Largest>, Largest> _seats;
    std::vector<Title> _queue;
};

}

Formula Formula::Parse(const nlohmann::json& json)
{
    static const std::map<std::string, Operator> operators{
        {"is", Operator::Is},   {"not", Operator::Not},   {"and", Operator::And}, {"or", Operator::Or},
        {"xor", Operator::Xor}, {"less", Operator::Less}, {"gap", Operator::Gap}};
    Formula formula{operators.at(json.at(0))};
    if (formula.op == Operator::Is)
        return Is(ParseTitle(json.at(1)), ParseTitle(json.at(2)));
    if (formula.op == Operator::Less || formula.op == Operator::Gap) {
        // ["gap", 2, [1, 1], [3, 2], 1] gives scale 1, a {0, 0}, b {2, 1} and gap 1; only the gap
        // is not shifted.
        formula.scale = json.at(1).get<int>() - 1;
        formula.a = ParseTitle(json.at(2));
        formula.b = ParseTitle(json.at(3));
        formula.gap = formula.op == Operator::Gap ? json.at(4).get<int>() : 0;
    } else {
        std::transform(json.begin() + 1, json.end(), std::back_inserter(formula.parts), Parse);
    }
    return formula;
}

bool Possible(const std::vector<Formula>& formulas, int entities)
{
    // No formulas make an empty "and", which is true at once.
    return Seating(formulas, entities).Search();
}

}
