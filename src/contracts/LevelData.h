#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace contracts {

/// One puzzle of the library.
struct LevelData {
    /// Names the level's terms, which several levels may share.
    std::string IdPrefix() const { return Id.substr(0, Id.find('-')); }
    /// The level's term that ends in `suffix`, such as "_STORY".
    std::string Term(const std::string& suffix) const { return "levels/" + IdPrefix() + suffix; }

    void Describe(auto& field)
    {
        field("id", Id);
        field("narrativeKey", NarrativeKey);
        field("solution", Solution);
        field("categoriesCount", CategoriesCount);
        field("entitiesCount", EntitiesCount);
    }

    std::string Id;
    std::string NarrativeKey;
    /// For each block of the staircase, row by row, the column of the true cell in each of its rows.
    std::vector<std::vector<std::uint8_t>> Solution;
    std::uint8_t CategoriesCount = 0;
    std::uint8_t EntitiesCount = 0;
};

}
