#pragma once

#include "Cast.h"
#include "Narrator.h"
#include "Style.h"

namespace levelmaker {

/// All that decides a level, besides its theme's file.
struct Recipe {
    std::string id;
    std::string theme;
    int opening = 0;
    BoardSize size;
    const Style* style = &Gentle;
    int extraClues = 0;
    int seed = 0;
    int grade = 0;  ///< As shipped. A different one on remaking means that the level has changed.
};

/// A finished puzzle. Its clues and solution speak of the board's entities.
struct Level {
    Recipe recipe;
    const Theme* theme = nullptr;
    Cast cast;
    Solution solution;
    std::vector<Clue> clues = {};
    std::vector<Clue> extraClues = {};

    /// Nothing when the recipe's seed gives no level worth playing. The level's recipe has its true grade.
    static std::optional<Level> Make(const Recipe& recipe, const Theme& theme);

    /// The story, titles and clues under their localisation terms, and how each clue was said.
    struct Wording {
        std::vector<std::pair<std::string, std::string>> terms;
        std::vector<Said> clues;
        std::vector<Said> extraClues;
    };

    Wording Word(Language language) const;
};

/// The theme's script for a level, if it has one.
const Script* ScriptOf(const Theme& theme, const std::string& id);

}
