#pragma once

#include "levelmaker/ClueChooser.h"

#include <string>

namespace levelmaker {

/// A level drawn as the maker draws one, with its extra clue if it has one, before its clues are loosened.
struct DrawnLevel {
    BoardSize size;
    const Style* style = nullptr;
    int seed = 0;
    Solution solution;
    std::vector<Clue> clues;
    std::vector<Clue> extras;

    std::string Where() const
    {
        return std::to_string(size.categories) + "x" + std::to_string(size.entities) + " " + std::string(style->name) +
               " seed " + std::to_string(seed);
    }
};

/// Draws levels of each size, every style and as many seeds, and hands each to visit with the chooser that drew it.
template <typename Visit>
int ForEachDrawnLevel(const std::string& name, std::initializer_list<BoardSize> sizes, int seeds, Visit visit)
{
    int levels = 0;
    for (const BoardSize size : sizes) {
        for (const Style* style : Styles) {
            for (int seed = 0; seed < seeds; ++seed) {
                Random random(name, seed * 100 + size.categories * 10 + size.entities);
                DrawnLevel level{size, style, seed, {}, {}, {}};
                for (int c = 0; c < size.categories; ++c)
                    level.solution.elements.push_back(random.Permutation(size.entities));
                ClueChooser chooser(level.solution, {size.categories - 1}, {}, *style, random);
                auto clues = chooser.Choose();
                if (!clues)
                    continue;
                level.clues = std::move(*clues);
                if (const auto extra = chooser.ChooseExtra(level.clues))
                    level.extras.push_back(*extra);
                ++levels;
                visit(level, chooser);
            }
        }
    }
    return levels;
}

}
