/*
 * Reads and writes the plan, a text table with one recipe to a line, keyed by level id. Read
 * passes each line to ReadRecipe and stops with SourceError at the first bad or repeated one. Text
 * writes the fields in the order ReadRecipe takes them, so the two must change together.
 */
#include "Plan.h"

#include <fmt/format.h>

#include <sstream>

namespace levelmaker {

namespace {

std::optional<Recipe> ReadRecipe(const std::string& line)
{
    std::istringstream fields(line);
    Recipe recipe;
    char by = 0;
    std::string styleName;
    // Fields are split at white space, so a theme's name cannot contain any; "4x5" is read as 4, a
    // character and 5. One failed field fails the stream, which is checked once below.
    fields >> recipe.id >> recipe.theme >> recipe.opening >> recipe.size.categories >> by >> recipe.size.entities >>
        styleName >> recipe.extraClues >> recipe.seed >> recipe.grade;
    const auto style = std::ranges::find(Styles, styleName, &Style::name);
    const auto [shorter, longer] = std::minmax(recipe.size.categories, recipe.size.entities);
    if (!fields || style == Styles.end() || recipe.opening < 0 || shorter < 2 || longer > Grid::LargestSide)
        return std::nullopt;
    recipe.style = *style;
    return recipe;
}

}

Plan Plan::Read(const std::string& fileName, std::istream& text)
{
    Plan plan;
    int number = 0;
    for (std::string line; std::getline(text, line);) {
        ++number;
        if (line.empty() || line.starts_with('#'))
            continue;
        const auto recipe = ReadRecipe(line);
        // Add would silently keep the first of two recipes with one id, so a repeat is caught
        // here.
        if (!recipe || plan.Find(recipe->id))
            throw SourceError(fmt::format("{}:{}", fileName, number), "not a recipe, or a second one for its level");
        plan.Add(*recipe);
    }
    return plan;
}

const Recipe* Plan::Find(const std::string& id) const
{
    const auto found = _recipes.find(id);
    return found == _recipes.end() ? nullptr : &found->second;
}

std::string Plan::Text() const
{
    // Both heading lines start with '#', which makes Read skip them.
    std::string text = "# Kept by the level maker. Delete a line only if its level has never shipped.\n"
                       "# id   theme               opening size style    extra  seed grade\n";
    for (const auto& [id, recipe] : _recipes) {
        text += fmt::format("{} {:<24} {:>2} {}x{}  {:<8} {:>5} {:>5} {:>5}\n", id, recipe.theme, recipe.opening,
                            recipe.size.categories, recipe.size.entities, recipe.style->name, recipe.extraClues,
                            recipe.seed, recipe.grade);
    }
    return text;
}

}
