/*
 * Builds the full list of level slots, section by section, from tables of stages. Run turns one
 * table into numbered slots with a size, a style and a target grade, and the other helpers call it
 * and then fill in what their section adds: a theme and part numbers, an extra clue or the
 * scripted mark. Curriculum joins the results, so the order of its calls is the order of the
 * slots.
 */
#include "Curriculum.h"

#include <fmt/format.h>

namespace levelmaker {

namespace {

constexpr int LevelsWithExtraClue = 20;

/// A run of levels of one size and style, whose grades rise evenly.
struct Stage {
    int levels;
    BoardSize size;
    // A reference, because Run stores its address in the recipe: the pointer must lead to the
    // lasting style object, not into a table that is gone once the call ends.
    const Style& style;
    int firstGrade;
    int lastGrade;
};

using Stages = std::vector<Stage>;

std::vector<Slot> Run(const std::string& section, const std::string& prefix, const Stages& stages)
{
    constexpr size_t idLength = 6;
    std::vector<Slot> slots;
    for (const Stage& stage : stages) {
        for (int i = 0; i < stage.levels; ++i) {
            Slot& slot = slots.emplace_back();
            slot.section = section;
            // The new slot is already counted, so numbers start at 1 and run on across the stages
            // of one call. Zeros fill the id to six characters: "no" gives "no0001", "st11" gives
            // "st1101". A longer prefix leaves fewer digits.
            slot.recipe.id = fmt::format("{}{:0{}}", prefix, slots.size(), idLength - prefix.size());
            slot.recipe.size = stage.size;
            slot.recipe.style = &stage.style;
            // Multiplying before the integer division keeps the steps even and lands the last
            // level exactly on lastGrade: 35 levels from 32 to 42 give 32 + 10 * 17 / 34 = 37 at i
            // = 17. The max keeps a stage of one level from dividing by zero.
            slot.recipe.grade =
                stage.firstGrade + (stage.lastGrade - stage.firstGrade) * i / std::max(1, stage.levels - 1);
        }
    }
    return slots;
}

void Append(std::vector<Slot>& slots, const std::vector<Slot>& more)
{
    slots.insert(slots.end(), more.begin(), more.end());
}

std::vector<Slot> Scripted(std::vector<Slot> slots)
{
    for (Slot& slot : slots)
        slot.scripted = true;
    return slots;
}

std::vector<Slot> Pictures(const std::string& section, const std::string& prefix, const std::vector<std::string>& plots,
                           const std::vector<Stages>& pictures)
{
    std::vector<Slot> slots;
    for (size_t plot = 0; plot < plots.size(); ++plot) {
        for (size_t picture = 0; picture < pictures.size(); ++picture) {
            // Plot and picture go into the prefix, so numbering can restart for each picture
            // without repeating an id.
            auto run = Run(section, fmt::format("{}{}{}", prefix, plot + 1, picture + 1), pictures[picture]);
            for (int part = 0; Slot & slot : run) {
                slot.recipe.theme = fmt::format("{}_{}", plots[plot], picture + 1);
                // Parts count from 0 within one picture, across all its stages.
                slot.part = part++;
                slot.parts = static_cast<int>(run.size());
            }
            Append(slots, run);
        }
    }
    return slots;
}

std::vector<Slot> Normal()
{
    auto slots =
        Run("normal", "no", {{35, {3, 4}, Plain, 32, 42}, {15, {3, 4}, Tricky, 43, 50}, {50, {4, 4}, Plain, 51, 72}});
    // The run must hold at least this many slots, as first() does not allow a count beyond the
    // end.
    for (Slot& slot : std::span(slots).first(LevelsWithExtraClue))
        slot.recipe.extraClues = 1;
    return slots;
}

std::vector<Slot> Cases()
{
    const Stages chapters{{5, {}, Gentle, 13, 27}, {5, {}, Plain, 28, 38},  {5, {}, Plain, 40, 54},
                          {5, {}, Tricky, 55, 70}, {5, {}, Tricky, 72, 88}, {5, {}, Tricky, 90, 115}};
    std::vector<Slot> slots;
    // One Run per chapter restarts the numbering: "cs0101" to "cs0105", then "cs0201".
    for (size_t chapter = 0; chapter < chapters.size(); ++chapter)
        Append(slots, Scripted(Run("cases", fmt::format("cs{:02}", chapter + 1), {chapters[chapter]})));
    return slots;
}

}

std::vector<Slot> Curriculum()
{
    std::vector<Slot> slots = Scripted(Run("tutorial", "tu", {{3, {}, Gentle, 0, 0}}));
    Append(slots,
           Run("easy", "ea", {{20, {3, 3}, Gentle, 9, 15}, {20, {3, 3}, Plain, 16, 20}, {60, {3, 4}, Gentle, 20, 32}}));
    Append(slots, Normal());
    Append(slots, Run("hard", "ha", {{30, {4, 4}, Tricky, 73, 92}, {30, {4, 5}, Tricky, 94, 125}}));
    Append(slots, Run("insane", "in", {{22, {4, 5}, Fiendish, 128, 160}, {18, {5, 5}, Fiendish, 165, 230}}));
    Append(slots, Run("sequence", "sq",
                      {{5, {3, 3}, Gentle, 10, 18},
                       {5, {3, 4}, Gentle, 21, 30},
                       {6, {3, 4}, Plain, 32, 44},
                       {6, {4, 4}, Plain, 50, 68},
                       {5, {4, 4}, Tricky, 72, 90},
                       {3, {4, 5}, Tricky, 98, 115}}));
    Append(slots, Run("daily", "da", {{12, {3, 4}, Plain, 33, 45}, {19, {4, 4}, Plain, 50, 70}}));
    Append(slots, Pictures("stories", "st", {"regatta", "nightingale", "orchid"},
                           {{{3, {3, 3}, Gentle, 11, 17}, {3, {3, 4}, Gentle, 21, 27}},
                            {{6, {3, 4}, Plain, 29, 42}, {3, {4, 4}, Plain, 48, 54}},
                            {{6, {4, 4}, Plain, 56, 68}, {6, {4, 4}, Tricky, 70, 88}}}));
    Append(slots, Cases());
    Append(slots, Pictures("block_puzzle", "bp", {"balloon", "ferry", "library", "bell"},
                           {{{3, {3, 3}, Gentle, 10, 16}},
                            {{2, {3, 4}, Gentle, 21, 25}, {3, {3, 4}, Plain, 28, 34}},
                            {{4, {3, 4}, Plain, 36, 44}, {3, {4, 4}, Plain, 50, 62}}}));
    return slots;
}

}
