#pragma once

#include "Curriculum.h"
#include "Plan.h"

namespace levelmaker {

using Themes = std::map<std::string, Theme>;

/// Gives a theme and an opening to each slot that the plan lacks, and makes the level of a slot.
class Planner {
public:
    /// Throws SourceError when no theme can serve a slot.
    Planner(const Themes& themes, std::vector<Slot> slots, Plan plan);

    const std::vector<Slot>& Slots() const { return _slots; }

    /// The planned level, or for a new slot the one nearest to its grade. Safe to call from several threads.
    Level Make(const Slot& slot) const;

private:
    void AssignScript(Slot& slot) const;
    void AssignPicture(Slot& slot) const;
    void AssignOrdinary(size_t index);
    int DistanceToUse(size_t index, const std::string& theme) const;
    int Uses(const std::string& theme) const;
    const Theme& ThemeOf(const Recipe& recipe) const;
    Level Remake(const Recipe& recipe) const;
    Level Search(Recipe recipe) const;

    const Themes& _themes;
    std::vector<Slot> _slots;
    Plan _plan;
};

}
