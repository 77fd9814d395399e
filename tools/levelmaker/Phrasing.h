#pragma once

#include "Theme.h"

#include <functional>
#include <optional>
#include <set>

namespace levelmaker {

/// What the placeholders of a phrase stand for. One that is left unset is an error to use.
struct Blanks {
    const Word* word = nullptr;                                   ///< {T}, {t}, {1}...
    Gender gender = Gender::Masculine;                            ///< ~, {a|b|c} and {a/b}
    int count = 0;                                                ///< {#three|four|five}
    std::string gap = {};                                         ///< {gap}
    std::function<std::string(const std::string&)> subject = {};  ///< {A}, {B}, {A.name}...
};

/// A predicate cut round its entity, so that two entities can share it: "wore" + "the {t}" + "apron".
struct PredicateParts {
    Phrase head;
    Phrase core;
    Phrase tail;
};

/// Removes a closing "(f)" or the like from the text and returns what it meant.
std::optional<Gender> TakeGenderMark(std::string& text);

std::string Fill(const Phrase& phrase, const Blanks& blanks);

/// A word that cannot be parted from the noun after it: an article, or a Russian preposition.
bool Clings(const std::string& word, Language language);

/// Whether the phrase changes with its subject's number.
bool Agrees(const Phrase& phrase);

/// The sample is any entity of the predicate's category. Nothing when the predicate cannot be shared.
std::optional<PredicateParts> CutPredicate(const Phrase& predicate, const Word& sample, Language language);

/// Joins with no-break spaces what must not part at a line's end: "5 kg", "№ 5", "Mr Grey", and a dash to the word
/// before it.
std::string Unbroken(const std::string& text, const std::set<std::string>& units);

/// Makes a finished sentence of filled phrases: capital, full stop, articles, stray commas, typography.
std::string Polish(std::string text, Language language);

}
