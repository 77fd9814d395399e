#pragma once

#include "contracts/ILevelSections.h"

#include <QString>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {
class Localization;
}

namespace contracts {

/// One puzzle of the library.
struct LevelData {
    /// Set by the level map while it lives: levels are made by the JSON reader, so nothing is injected into them.
    static inline const ILevelSections* LevelMap = nullptr;

    /// Names the level's terms, which several levels may share.
    std::string IdPrefix() const { return Id.substr(0, Id.find('-')); }
    /// The level's term that ends in `suffix`, such as "_STORY".
    std::string Term(const std::string& suffix) const { return "levels/" + IdPrefix() + suffix; }
    /// Throws, as the map does, for a level that is not on it.
    bool IsTutorial() const
    {
        if (!LevelMap)
            throw std::logic_error("No level map to place the level " + Id);
        return LevelMap->GetLevelDifficulty(Id) == Difficulty::Tutorial;
    }
    /// Whatever the current language, for reports and tools that are read in English.
    QString StoryInEnglish(const platform::Localization& localization) const;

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
