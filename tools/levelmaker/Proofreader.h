#pragma once

#include "Narrator.h"

namespace levelmaker {

/// Finds the faults of a theme that a program can find, and sets out its phrases for a person to find the rest.
class Proofreader {
public:
    explicit Proofreader(const Theme& theme) : _theme(theme) {}

    /// Throws SourceError at the first fault.
    void Check() const;

    /// Every opening and phrase, inside a story or a clue.
    std::vector<std::string> Samples(Language language) const;

private:
    void CheckShape() const;
    void CheckTitles(Language language) const;
    void CheckCategory(const Category& category, Language language) const;
    void CheckOpenings(const Translated<Phrasebook>& phrases, const std::string& place, int longest) const;
    std::vector<std::string> Stories(Narrator& narrator, Language language) const;
    std::vector<Clue> SampleClues(Language language, int round) const;

    const Theme& _theme;
};

}
