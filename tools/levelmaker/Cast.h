#pragma once

#include "Random.h"
#include "Solution.h"
#include "Theme.h"

namespace levelmaker {

/// The part of a theme that is on one level's board.
class Cast {
public:
    Cast(const Theme& theme, BoardSize size, Random& random);

    /// Throws SourceError when the script asks for more than fits.
    Cast(const Theme& theme, const Script& script, Random& random);

    /// The theme's number of each category of the board.
    const std::vector<int>& Categories() const { return _categories; }

    /// The board's ordered categories.
    const std::vector<int>& Scales() const { return _scales; }

    Entity ToTheme(Entity entity) const
    {
        return {_categories[entity.category], _elements[entity.category][entity.element]};
    }
    Entity ToBoard(Entity entity) const;
    Clue ToTheme(Clue clue) const;
    Clue ToBoard(Clue clue) const;

private:
    void Add(const Theme& theme, int category, std::vector<int> elements);
    int BoardCategory(int category) const;

    std::vector<int> _categories;
    std::vector<int> _scales;
    std::vector<std::vector<int>> _elements;
};

}
