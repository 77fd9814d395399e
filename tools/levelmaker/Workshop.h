#pragma once

#include "Formats.h"
#include "Planner.h"

#include <ostream>

namespace levelmaker {

/// Turns the themes of a content folder into its generated files. Everything is made before anything is written.
class Workshop {
public:
    /// Reads and checks every theme and makes every level, telling the log how it goes. Throws SourceError.
    Workshop(std::filesystem::path content, std::ostream& log);

    /// The generated files whose text on disk is not the one just made.
    std::vector<std::filesystem::path> StaleFiles() const;

    void Write() const;

    /// The levels just made, one for each slot.
    const std::vector<Slot>& Slots() const { return _slots; }
    const std::vector<Level>& Levels() const { return _levels; }

private:
    void ReadThemes();
    Plan ReadPlan() const;
    std::vector<Level> MakeSection(const Planner& planner, std::span<const Slot> slots) const;

    std::filesystem::path _content;
    std::ostream& _log;
    Themes _themes;
    Files _files;
    std::vector<Slot> _slots;
    std::vector<Level> _levels;
};

}
