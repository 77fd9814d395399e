#pragma once

#include "data/Types.h"

namespace data {

/// The extra clues of one level.
struct LevelSimplifier {
    bool IsAtTop() const { return platform::EqualIgnoringCase(extra_clues_position, "top"); }
    bool IsAtBottom() const { return platform::EqualIgnoringCase(extra_clues_position, "bottom"); }

    void Describe(auto& field)
    {
        field("id", id);
        field("extra_clues_position", extra_clues_position);
        field("extra_clues_value", extra_clues_value);
    }

    std::string id;
    std::string extra_clues_position;
    std::vector<int> extra_clues_value;  ///< The numbers that end the clues' terms.
};

struct GameModeSimplifier {
    void Describe(auto& field)
    {
        field("enabled", enabled);
        field("langs", langs);
        field("levels", levels);
    }

    bool enabled = false;
    std::string langs;
    std::vector<LevelSimplifier> levels;
};

/// The extra clues that make chosen levels easier.
class ILevelsSimplifier {
public:
    virtual ~ILevelsSimplifier() = default;

    /// Throws, and changes nothing, when the text cannot be read.
    virtual void ParseData(std::string_view json) = 0;
    /// Null when the mode has no record.
    virtual const GameModeSimplifier* GetSimplifier(GameMode gameMode) const = 0;
    /// What the level shows in the current language; null when it shows no extra clues.
    virtual const LevelSimplifier* FindExtraClues(GameMode gameMode, const std::string& levelId) const = 0;
};

}
