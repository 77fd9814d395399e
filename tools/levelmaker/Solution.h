#pragma once

#include "Clue.h"

#include <algorithm>

namespace levelmaker {

struct BoardSize {
    int categories = 0;
    int entities = 0;
};

/// The categories down the side and along the top of one block.
struct Block {
    int rows = 0;
    int columns = 0;

    bool operator==(const Block&) const = default;
};

/// The board's blocks, band by band. Columns show categories 1, 2...; bands show 0, the last, the last but one...
inline std::vector<Block> BlocksOf(int categories)
{
    std::vector<Block> blocks;
    for (int band = 0; band < categories - 1; ++band) {
        for (int column = 1; column < categories - band; ++column)
            blocks.push_back({band == 0 ? 0 : categories - band, column});
    }
    return blocks;
}

struct Solution {
    /// [category][subject]: the element that the subject has.
    std::vector<std::vector<int>> elements;

    BoardSize Size() const { return {static_cast<int>(elements.size()), static_cast<int>(elements.front().size())}; }

    Entity Of(int subject, int category) const { return {category, elements[category][subject]}; }

    int SubjectOf(Entity entity) const
    {
        const auto& column = elements[entity.category];
        return static_cast<int>(std::ranges::find(column, entity.element) - column.begin());
    }

    Entity Partner(Entity entity, int category) const { return Of(SubjectOf(entity), category); }
    bool Together(Entity a, Entity b) const { return SubjectOf(a) == SubjectOf(b); }
};

}
