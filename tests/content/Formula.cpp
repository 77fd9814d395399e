#include "Formula.h"

#include <algorithm>
#include <array>
#include <optional>

namespace content {

namespace {

using Operator = Formula::Operator;

/// Empty while it depends on a title that has no seat yet.
using Truth = std::optional<bool>;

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
        for (int table = 0; table < tables; ++table)
            _seats[0][table] = table;
        Queue(_all);
    }

    bool Search(size_t next = 0)
    {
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
        for (int element = 0; element < _tables; ++element)
            Queue(Title{formula.scale, element});
    }

    int TableOf(Title title) const { return _seats.at(title.category).at(title.element); }

    std::optional<int> Rank(Title title, int scale) const
    {
        const auto found = std::ranges::find(_seats[scale], TableOf(title));
        if (TableOf(title) == Standing || found == _seats[scale].end())
            return std::nullopt;
        return found - _seats[scale].begin();
    }

    Truth Evaluate(const Formula& formula) const
    {
        switch (formula.op) {
        case Operator::Is:
            if (TableOf(formula.a) == Standing || TableOf(formula.b) == Standing)
                return std::nullopt;
            return TableOf(formula.a) == TableOf(formula.b);
        case Operator::Not: {
            const Truth part = Evaluate(formula.parts.at(0));
            return part ? Truth(!*part) : std::nullopt;
        }
        case Operator::Xor: {
            const Truth first = Evaluate(formula.parts.at(0));
            const Truth second = Evaluate(formula.parts.at(1));
            return first && second ? Truth(*first != *second) : std::nullopt;
        }
        case Operator::And:
        case Operator::Or:
            return Combine(formula.parts, formula.op == Operator::Or);
        case Operator::Less:
        case Operator::Gap:
            break;
        }
        const auto a = Rank(formula.a, formula.scale);
        const auto b = Rank(formula.b, formula.scale);
        if (!a || !b)
            return std::nullopt;
        return formula.op == Operator::Less ? *a < *b : *b - *a == formula.gap;
    }

    /// One part with the decisive value settles the whole.
    Truth Combine(const std::vector<Formula>& parts, bool decisive) const
    {
        bool open = false;
        for (const Formula& part : parts) {
            const Truth truth = Evaluate(part);
            if (truth == decisive)
                return decisive;
            open |= !truth.has_value();
        }
        return open ? std::nullopt : Truth(!decisive);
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
    return Seating(formulas, entities).Search();
}

}
