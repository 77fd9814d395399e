#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

namespace content {

/// A title of the board; both numbers count from 0.
struct Title {
    int category = 0;
    int element = 0;

    bool operator==(const Title&) const = default;
};

/// A statement about a board, in the terms of logic.json.
struct Formula {
    enum class Operator { Is, Not, And, Or, Xor, Less, Gap };

    Operator op = Operator::And;
    std::vector<Formula> parts = {};
    Title a = {};
    Title b = {};
    int scale = 0;
    int gap = 0;

    static Formula Parse(const nlohmann::json& json);
    static Formula Is(Title a, Title b) { return {.op = Operator::Is, .a = a, .b = b}; }
    static Formula Not(Formula part) { return {Operator::Not, {std::move(part)}}; }
    static Formula All(std::vector<Formula> parts) { return {Operator::And, std::move(parts)}; }
};

/// True, false, or not yet known from a partly filled board.
using Truth = std::optional<bool>;

/// The truth of a formula in three values, from the truth of its atoms (is, less, gap) on a partly filled board:
/// one part with the decisive value settles an "and" or an "or"; otherwise an open part leaves the whole open.
template <typename ReadAtom>
Truth Evaluate(const Formula& formula, const ReadAtom& readAtom)
{
    switch (formula.op) {
    case Formula::Operator::Is:
    case Formula::Operator::Less:
    case Formula::Operator::Gap:
        return readAtom(formula);
    case Formula::Operator::Not: {
        const Truth part = Evaluate(formula.parts.at(0), readAtom);
        return part ? Truth(!*part) : std::nullopt;
    }
    case Formula::Operator::Xor: {
        const Truth first = Evaluate(formula.parts.at(0), readAtom);
        const Truth second = Evaluate(formula.parts.at(1), readAtom);
        return first && second ? Truth(*first != *second) : std::nullopt;
    }
    case Formula::Operator::And:
    case Formula::Operator::Or:
        break;
    }
    const bool decisive = formula.op == Formula::Operator::Or;
    bool open = false;
    for (const Formula& part : formula.parts) {
        const Truth truth = Evaluate(part, readAtom);
        if (truth == decisive)
            return decisive;
        open |= !truth.has_value();
    }
    return open ? std::nullopt : Truth(!decisive);
}

/// Whether some filling of a board with this many entities makes every formula true. Decided by exhaustive search,
/// with none of the level maker's reasoning, so that a fault in one cannot hide in the other.
bool Possible(const std::vector<Formula>& formulas, int entities);

}
