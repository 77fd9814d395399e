/*
 * Picks the categories and elements of a theme that one level uses, by lot or as a script asks,
 * and translates entities and clues between the theme's numbers and the board's. Both constructors
 * hand each category's elements to Add, and the order of those calls fixes the board's numbering.
 * A board number is a position in these lists and the theme's number is the value there, so one
 * direction is an index and the other a search.
 */
#include "Cast.h"

#include "Grid.h"

#include <fmt/format.h>

#include <set>

namespace levelmaker {

namespace {

/// The first category, one ordered category for certain, and others by lot.
std::set<int> DrawCategories(const Theme& theme, size_t count, Random& random)
{
    const auto lot = random.Permutation(theme.categories.size());
    // Category 0 may itself be the ordered one found, which leaves a single entry here. The loop
    // fills up either way, since a number already chosen does not make the set grow.
    std::set<int> chosen{0, *std::ranges::find_if(lot, [&](int c) { return theme.categories[c].ordered; })};
    for (auto next = lot.begin(); chosen.size() < count; ++next)
        chosen.insert(*next);
    return chosen;
}

/// Includes the wanted elements; empty when it cannot. An ordered category gives an unbroken run, or gaps would lie.
std::vector<int> DrawElements(const Category& category, int count, std::set<int> wanted, Random& random)
{
    const int available = static_cast<int>(category.entities.size());
    if (available < count || std::ssize(wanted) > count)
        return {};
    if (category.ordered) {
        // The run may start from lowest to highest and still cover what is wanted. With 8
        // available, a count of 4 and elements 3 and 5 wanted, lowest is 5 - 4 + 1 = 2 and highest
        // is min(8 - 4, 3) = 3.
        const int lowest = wanted.empty() ? 0 : std::max(0, *wanted.rbegin() - count + 1);
        const int highest = std::min(available - count, wanted.empty() ? available : *wanted.begin());
        if (lowest > highest)
            return {};
        std::vector<int> run(count);
        std::iota(run.begin(), run.end(), lowest + random.Below(highest - lowest + 1));
        return run;
    }
    const auto lot = random.Permutation(available);
    for (auto next = lot.begin(); std::ssize(wanted) < count; ++next)
        wanted.insert(*next);
    return {wanted.begin(), wanted.end()};
}

std::map<int, std::set<int>> WantedElements(const Script& script)
{
    std::map<int, std::set<int>> wanted;
    const auto want = [&](const std::vector<Entity>& entities) {
        for (const Entity entity : entities) {
            if (std::ranges::count(script.categories, entity.category) == 0)
                throw SourceError(script.place, "the level names an entity of a category that it does not use");
            wanted[entity.category].insert(entity.element);
        }
    };
    want(script.guests);
    std::ranges::for_each(script.pins, want);
    std::ranges::for_each(script.clues, want, &Clue::entities);
    return wanted;
}

}

Cast::Cast(const Theme& theme, BoardSize size, Random& random)
{
    for (const int category : DrawCategories(theme, size.categories, random))
        Add(theme, category, DrawElements(theme.categories[category], size.entities, {}, random));
}

Cast::Cast(const Theme& theme, const Script& script, Random& random)
{
    const auto& used = script.categories;
    // A script with clues of its own may use two categories; one without needs three.
    const size_t fewest = script.clues.empty() ? 3 : 2;
    if (script.size == 0 || used.size() < fewest || used.size() > Grid::LargestSide || used.front() != 0 ||
        std::set(used.begin(), used.end()).size() != used.size())
        throw SourceError(script.place, "a level needs a size and 3 to 5 categories, the file's first one first");
    auto wanted = WantedElements(script);
    for (const int category : used) {
        auto elements = DrawElements(theme.categories[category], script.size, wanted[category], random);
        // Size 0 was refused above, so an empty list can only mean that the draw failed.
        if (elements.empty()) {
            throw SourceError(script.place, fmt::format("{} cannot give {} entities that include those named",
                                                        theme.categories[category].title[English], script.size));
        }
        Add(theme, category, std::move(elements));
    }
}

Entity Cast::ToBoard(Entity entity) const
{
    const int category = BoardCategory(entity.category);
    const auto& elements = _elements[category];
    return {category, static_cast<int>(std::ranges::find(elements, entity.element) - elements.begin())};
}

Clue Cast::ToTheme(Clue clue) const
{
    for (Entity& entity : clue.entities)
        entity = ToTheme(entity);
    clue.scale = _categories[clue.scale];
    return clue;
}

Clue Cast::ToBoard(Clue clue) const
{
    for (Entity& entity : clue.entities)
        entity = ToBoard(entity);
    // A clue that compares nothing and has the default scale 0 keeps it, because category 0 comes
    // first on every board.
    clue.scale = BoardCategory(clue.scale);
    return clue;
}

void Cast::Add(const Theme& theme, int category, std::vector<int> elements)
{
    // Must come before the push below: the size is still the number that this category is about to
    // get.
    if (theme.categories[category].ordered)
        _scales.push_back(static_cast<int>(_categories.size()));
    _categories.push_back(category);
    _elements.push_back(std::move(elements));
}

int Cast::BoardCategory(int category) const
{
    // Gives the number of categories when the category is not on the board, so callers may ask
    // only for those that are.
    return static_cast<int>(std::ranges::find(_categories, category) - _categories.begin());
}

}
