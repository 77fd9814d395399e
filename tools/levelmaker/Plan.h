#pragma once

#include "Level.h"

#include <istream>

namespace levelmaker {

/// The recipe of every shipped level. Saved games refer to levels, so a recipe once written is kept.
class Plan {
public:
    /// Throws SourceError.
    static Plan Read(const std::string& fileName, std::istream& text);

    const Recipe* Find(const std::string& id) const;
    void Add(const Recipe& recipe) { _recipes.emplace(recipe.id, recipe); }
    std::string Text() const;

private:
    std::map<std::string, Recipe> _recipes;
};

}
