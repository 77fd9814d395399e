/*
 * Gives every level slot a theme, size and opening, then makes its level. The constructor settles
 * planned, scripted and picture slots first and ordinary ones last, because the choice of an
 * ordinary theme depends on the themes other slots already hold. Make then either repeats a
 * planned recipe exactly or searches seeds for a puzzle near the wanted grade. Both paths go
 * through ThemeOf, which checks that the theme still fits the board.
 */
#include "Planner.h"

#include <fmt/format.h>

#include <tuple>

namespace levelmaker {

namespace {

constexpr int MostLevelsOfATheme = 15;
constexpr int SeedsToTry = 3000;

/// A theme that comes back after this many levels is as welcome as a new one.
constexpr int FarEnough = 25;

/// Whether the theme fills the board and still has the given number of categories and entities to spare.
bool Fills(const Theme& theme, BoardSize size, int spare)
{
    // Every category of the theme must be long enough, not just as many as the board needs, so one
    // short category rules the theme out.
    return std::ssize(theme.categories) >= size.categories + spare &&
           std::ranges::all_of(theme.categories, [&](const Category& category) {
               return std::ssize(category.entities) >= size.entities + spare;
           });
}

int OpeningCount(const Theme& theme)
{
    // The English list stands for all languages, and its length is used as a divisor, so it must
    // not be empty.
    return static_cast<int>(theme.phrases[English].at("story").size());
}

}

Planner::Planner(const Themes& themes, std::vector<Slot> slots, Plan plan)
    : _themes(themes), _slots(std::move(slots)), _plan(std::move(plan))
{
    // Holds indexes rather than slots, since DistanceToUse needs a slot's position among its
    // neighbours.
    std::vector<size_t> unthemed;
    for (size_t i = 0; i < _slots.size(); ++i) {
        Slot& slot = _slots[i];
        if (const Recipe* planned = _plan.Find(slot.recipe.id))
            slot.recipe = *planned;
        else if (slot.scripted)
            AssignScript(slot);
        else if (slot.parts > 0)
            AssignPicture(slot);
        else
            unthemed.push_back(i);
    }
    // Few themes can serve the widest boards, so those choose first.
    std::ranges::stable_partition(unthemed,
                                  [&](size_t i) { return _slots[i].recipe.size.categories == Grid::LargestSide; });
    for (const size_t index : unthemed)
        AssignOrdinary(index);
}

Level Planner::Make(const Slot& slot) const
{
    return _plan.Find(slot.recipe.id) ? Remake(slot.recipe) : Search(slot.recipe);
}

void Planner::AssignScript(Slot& slot) const
{
    for (const auto& [name, theme] : _themes) {
        const Script* script = ScriptOf(theme, slot.recipe.id);
        if (!script)
            continue;
        // The loop goes on after a match so that a second theme claiming the same level is
        // reported. A slot that came with a theme already set fails here too.
        if (!slot.recipe.theme.empty())
            throw SourceError(script->place, fmt::format("the level is also in {}", slot.recipe.theme));
        slot.recipe.theme = name;
        slot.recipe.size = {static_cast<int>(script->categories.size()), script->size};
    }
    if (slot.recipe.theme.empty())
        throw SourceError(slot.recipe.id, "no theme has a [level] section for it");
}

void Planner::AssignPicture(Slot& slot) const
{
    const int openings = OpeningCount(ThemeOf(slot.recipe));
    // Spreads the parts evenly over the openings: with 6 openings and 3 parts, part 1 gets 1 * 6 /
    // 3 = 2. Multiplying first keeps the integer division from losing the fraction, and part must
    // be below parts for the result to be a valid opening.
    slot.recipe.opening = slot.part * openings / slot.parts;
}

void Planner::AssignOrdinary(size_t index)
{
    Recipe& recipe = _slots[index].recipe;
    // Seeding with the level's id makes the tie-breaks repeatable from run to run.
    Random random(recipe.id);
    const Theme* best = nullptr;
    std::tuple<int, int, int> bestRank;
    for (const auto& [name, theme] : _themes) {
        if (theme.folder != "ordinary" || !Fills(theme, recipe.size, 1))
            continue;
        const int distance = DistanceToUse(index, name);
        const int uses = Uses(name);
        // The smallest tuple wins, compared from left to right: the distance is negated so that
        // the farthest theme comes first, then the least used, and the random number only breaks
        // ties. A theme 25 levels away with 3 uses beats one 24 away with none.
        const std::tuple rank{-distance, uses, random.Below(1000)};
        if (distance > 1 && uses < MostLevelsOfATheme && (!best || rank < bestRank)) {
            best = &theme;
            bestRank = rank;
        }
    }
    if (!best)
        throw SourceError(recipe.id, "every ordinary theme is too small, used up or next door; write another");
    // Must come before the theme is stored, or this slot would count itself as a use. With 4
    // openings and 5 earlier uses it takes opening 5 % 4 = 1, so the openings come round in turn.
    recipe.opening = Uses(best->name) % OpeningCount(*best);
    recipe.theme = best->name;
}

int Planner::DistanceToUse(size_t index, const std::string& theme) const
{
    const auto uses = [&](size_t other) {
        // Also serves as the lower bound: index - distance wraps to a huge number before the first
        // slot and fails this test. Slots without a theme yet match nothing.
        return other < _slots.size() && _slots[other].section == _slots[index].section &&
               _slots[other].recipe.theme == theme;
    };
    // 1 means that a direct neighbour in the section has the theme. The count stops at FarEnough,
    // which therefore stands for that distance or more.
    int distance = 1;
    while (distance < FarEnough && !uses(index - distance) && !uses(index + distance))
        ++distance;
    return distance;
}

int Planner::Uses(const std::string& theme) const
{
    return static_cast<int>(
        std::ranges::count_if(_slots, [&](const Slot& slot) { return slot.recipe.theme == theme; }));
}

const Theme& Planner::ThemeOf(const Recipe& recipe) const
{
    const auto found = _themes.find(recipe.theme);
    if (found == _themes.end())
        throw SourceError(recipe.id, fmt::format("there is no {}.theme", recipe.theme));
    const Theme& theme = found->second;
    const Script* script = ScriptOf(theme, recipe.id);
    // A theme with scripts serves only the levels it scripts, and their size must match exactly.
    // Other themes need merely fill the board, without the spare category and entity that
    // AssignOrdinary asks for.
    const bool fits =
        script ? std::ssize(script->categories) == recipe.size.categories && script->size == recipe.size.entities
               : theme.scripts.empty() && Fills(theme, recipe.size, 0);
    if (!fits)
        throw SourceError(theme.place, fmt::format("does not fit the board of level {}", recipe.id));
    return theme;
}

Level Planner::Remake(const Recipe& recipe) const
{
    const Theme& theme = ThemeOf(recipe);
    auto level = Level::Make(recipe, theme);
    // The same recipe should give the same puzzle, so a different grade shows that the theme has
    // changed under a planned level; it is better to stop than to replace that level unnoticed.
    if (!level || level->recipe.grade != recipe.grade)
        throw SourceError(theme.place,
                          fmt::format("its entities or pins have changed, and so would level {}", recipe.id));
    return *std::move(level);
}

// The recipe is taken by value because its seed is overwritten; its grade is the target.
Level Planner::Search(Recipe recipe) const
{
    const Theme& theme = ThemeOf(recipe);
    const auto miss = [&](const Level& level) { return std::abs(level.recipe.grade - recipe.grade); };
    // Integer division: a target of 300 allows a miss of 5, and one below 60 must be hit exactly.
    const int tolerance = recipe.grade / 60;
    std::optional<Level> best;
    // Stops at the first level within tolerance. If none comes that close, the nearest of all the
    // seeds tried is returned however far off it is, and on equal misses the earlier seed stays.
    for (recipe.seed = 0; recipe.seed < SeedsToTry && (!best || miss(*best) > tolerance); ++recipe.seed) {
        if (auto level = Level::Make(recipe, theme); level && (!best || miss(*level) < miss(*best)))
            best = std::move(level);
    }
    if (!best)
        throw SourceError(theme.place, fmt::format("no fair puzzle was found for level {}", recipe.id));
    return *std::move(best);
}

}
