/*
 * Does the whole job of making levels in the constructor and keeps the results as texts in memory.
 * Themes are read and checked first, then the planner gives slots, which are made into levels one
 * section at a time, and finally the game files and the new plan are built from them. StaleFiles
 * compares those texts with the disk, and Write replaces the ones that differ.
 */
#include "Workshop.h"

#include "Proofreader.h"
#include "ThemeReader.h"

#include <fmt/format.h>

#include <fstream>
#include <future>
#include <set>

namespace levelmaker {

namespace {

constexpr const char* PlanFile = "themes/plan.txt";

// Needs at least one level, for front, back and the means. The grades shown are those of the first
// and last level, not a search for the lowest and highest.
std::string Summary(const std::string& section, const std::vector<Level>& levels)
{
    double grades = 0;
    double clues = 0;
    for (const Level& level : levels) {
        grades += level.recipe.grade;
        clues += static_cast<double>(level.clues.size());
    }
    const auto count = static_cast<double>(levels.size());
    return fmt::format("{:<12} {:>3} levels, grades {:>3} to {:>3}, mean {:>5.1f}, {:>4.1f} clues each\n", section,
                       levels.size(), levels.front().recipe.grade, levels.back().recipe.grade, grades / count,
                       clues / count);
}

}

Workshop::Workshop(std::filesystem::path content, std::ostream& log) : _content(std::move(content)), _log(log)
{
    ReadThemes();
    Plan plan = ReadPlan();
    const Planner planner(_themes, Curriculum(), plan);
    const auto& slots = planner.Slots();
    std::vector<Level> levels;
    // Cuts the slots into runs of one section: A A B gives a run of 2 and a run of 1. The first
    // slot of a run matches itself, so last is past first and the loop moves on.
    for (auto first = slots.begin(); first != slots.end();) {
        const auto last =
            std::find_if(first, slots.end(), [&](const Slot& slot) { return slot.section != first->section; });
        std::ranges::move(MakeSection(planner, {first, last}), std::back_inserter(levels));
        first = last;
    }
    // Recipes join the plan after all sections are made, in slot order.
    for (const Level& level : levels)
        plan.Add(level.recipe);
    _files = GameFiles(slots, levels);
    _files[PlanFile] = plan.Text();
    _slots = slots;
    _levels = std::move(levels);
}

std::vector<std::filesystem::path> Workshop::StaleFiles() const
{
    std::vector<std::filesystem::path> stale;
    for (const auto& [path, text] : _files) {
        std::ifstream file(_content / path, std::ios::binary);
        // A missing file reads as empty and so differs from any text that is not. Binary mode
        // makes line endings count.
        if (std::string(std::istreambuf_iterator<char>(file), {}) != text)
            stale.push_back(path);
    }
    return stale;
}

void Workshop::Write() const
{
    for (const auto& path : StaleFiles()) {
        std::filesystem::create_directories((_content / path).parent_path());
        std::ofstream file(_content / path, std::ios::binary);
        // Flushed within the test, since a full disk may show up only when the buffer is written
        // out.
        if (!(file << _files.at(path) << std::flush))
            throw SourceError((_content / path).string(), "cannot be written");
        _log << "wrote " << path.string() << '\n';
    }
}

void Workshop::ReadThemes()
{
    // Directory order is unspecified; the set sorts the paths, so the same mistake is reported
    // first on each run.
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(_content / "themes")) {
        if (entry.path().extension() == ".theme")
            files.insert(entry.path());
    }
    for (const auto& file : files) {
        const Theme theme = ThemeReader::Read(file);
        Proofreader(theme).Check();
        // The name is the file name without its extension, so two folders cannot both hold a
        // "pets.theme".
        if (!_themes.emplace(theme.name, theme).second)
            throw SourceError(theme.place, "another folder has a theme of this name");
    }
    _log << _themes.size() << " themes" << std::endl;
}

Plan Workshop::ReadPlan() const
{
    std::ifstream file(_content / PlanFile);
    return Plan::Read((_content / PlanFile).string(), file);
}

std::vector<Level> Workshop::MakeSection(const Planner& planner, std::span<const Slot> slots) const
{
    std::vector<std::future<Level>> pending;
    // The slots are made at the same time, so planner.Make must bear calls from several threads.
    // The captured slot lives in the caller's list, which outlasts the tasks.
    for (const Slot& slot : slots)
        pending.push_back(std::async(std::launch::async, [&] { return planner.Make(slot); }));
    std::vector<Level> levels;
    levels.reserve(pending.size());
    // Collected in slot order, whichever finishes first. If get rethrows an error, the destructors
    // of the other futures still wait for their tasks.
    for (auto& level : pending)
        levels.push_back(level.get());
    _log << Summary(slots.front().section, levels) << std::flush;
    return levels;
}

}
