#pragma once

#include "Formula.h"

#include <functional>
#include <string>

namespace content {

/// What a clue's sentence is filled with: a title, or a number (a scale category, or a gap in steps).
struct Word {
    bool title = false;
    Title is = {};
    int number = 0;
};

/// A sentence frame that clues are worded in, and what a sentence in it says when read literally.
struct Form {
    std::string name;
    /// One letter a word: 't' a title, 'c' a category, 'n' a number of steps; '+' repeats the last letter.
    std::string words;
    std::function<Formula(const std::vector<Word>&)> meaning;
    /// Every sentence in the frame has each of these words or phrases, or one of those that "|" parts, so that a
    /// frame's name cannot drift from its text.
    std::vector<std::string> english;
    std::vector<std::string> russian;
    /// Said with a bare "either … or", which a reader may take as "one or both".
    bool orBoth = false;
};

const Form* FindForm(const std::string& name);

/// Whether a text has the word, ignoring case, and not as a part of a longer word.
bool HasWord(const std::string& text, const std::string& word);

/// Everything wrong with the wording of a content folder's levels: for each level and language, whether each clue's
/// frame is known and fits its text, whether the literal sentences say what the logic says, and whether they allow one
/// solution and reach it without guessing. Each fault starts with the level's id and the language.
std::vector<std::string> WordingFaults(const std::string& folder);

}
