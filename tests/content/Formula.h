#pragma once

#include <nlohmann/json.hpp>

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

/// Whether some filling of a board with this many entities makes every formula true. Decided by exhaustive search,
/// with none of the level maker's reasoning, so that a fault in one cannot hide in the other.
bool Possible(const std::vector<Formula>& formulas, int entities);

}
