#pragma once

#include "Formula.h"

#include <fstream>
#include <numeric>
#include <string>

namespace content {

using Formulas = std::vector<Formula>;

/// A file of a content folder, which holds levels/ and locale/.
inline nlohmann::json Load(const std::string& folder, const std::string& path)
{
    return nlohmann::json::parse(std::ifstream(folder + "/" + path));
}

struct Level {
    std::string id;
    std::string theme;
    int categories = 0;
    int entities = 0;
    std::vector<std::vector<int>> blocks;
    Formulas clues;
    Formulas extraClues;

    /// The statement that a cell holds a check, with the board laid out as the game does it.
    Formula Cell(int block, int y, int x) const
    {
        int band = 1;
        for (; block >= categories - band; ++band)
            block -= categories - band;
        return Formula::Is({((categories - 1) * band + 1) % categories, y}, {block + 1, x});
    }

    /// Who each title is in the solution, numbered by the titles of the first category.
    std::vector<std::vector<int>> People() const
    {
        std::vector<std::vector<int>> people(categories, std::vector<int>(entities));
        std::iota(people[0].begin(), people[0].end(), 0);
        for (int block = 0; block + 1 < categories; ++block) {
            for (int y = 0; y < entities; ++y)
                people[block + 1].at(blocks.at(block).at(y)) = y;
        }
        return people;
    }

    Formula Solution() const
    {
        Formulas checks;
        for (int block = 0; block < std::ssize(blocks); ++block) {
            for (int y = 0; y < entities; ++y)
                checks.push_back(Cell(block, y, blocks[block].at(y)));
        }
        return Formula::All(checks);
    }

    Formulas Lines() const
    {
        Formulas lines = clues;
        lines.insert(lines.end(), extraClues.begin(), extraClues.end());
        return lines;
    }

    bool Follows(Formulas premises, const Formula& conclusion) const
    {
        premises.push_back(Formula::Not(conclusion));
        return !Possible(premises, entities);
    }
};

/// The levels of a content folder, in the order of its library, with their logic.
inline std::vector<Level> LoadLevels(const std::string& folder)
{
    using nlohmann::json;
    const json logic = Load(folder, "levels/logic.json");
    const auto formulas = [&](const std::string& key) {
        Formulas parsed;
        for (const json& formula : logic.value(key, json::array()))
            parsed.push_back(Formula::Parse(formula));
        return parsed;
    };
    std::vector<Level> levels;
    for (const json& entry : Load(folder, "levels/library.json")) {
        const std::string id = entry.at("id");
        levels.push_back({id, entry.at("narrativeKey"), entry.at("categoriesCount"), entry.at("entitiesCount"),
                          entry.at("solution"), formulas(id), formulas(id + "/extra")});
    }
    return levels;
}

}
