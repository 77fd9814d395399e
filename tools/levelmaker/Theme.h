#pragma once

#include "Clue.h"

#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace levelmaker {

enum Language { English, Russian };

inline constexpr std::array Languages{English, Russian};

template <typename T>
using Translated = std::array<T, Languages.size()>;

inline constexpr Translated<const char*> LanguageCodes{"en", "ru"};

/// In the order of the forms in "{испёк|испекла|испекли|испекло}".
enum class Gender { Masculine, Feminine, Plural, Neuter };

/// A fault in the sources, worded for their author.
class SourceError : public std::runtime_error {
public:
    SourceError(const std::string& place, const std::string& message) : std::runtime_error(place + ": " + message) {}
};

/// Text with placeholders.
struct Phrase {
    std::string text;
    std::string place;  ///< "file:line"
};

/// The phrasings of each key of one section, in one language.
using Phrasebook = std::map<std::string, std::vector<Phrase>>;

/// A title followed by its further forms.
struct Word {
    std::vector<std::string> forms;
    Gender gender = Gender::Masculine;

    const std::string& Title() const { return forms.front(); }
};

struct Category {
    std::string place;
    Translated<std::string> title;
    bool ordered = false;
    std::vector<Translated<Word>> entities;
    Translated<Phrasebook> phrases;
};

/// A level that its author wrote a story for and partly or wholly decided. Entities are the theme's.
struct Script {
    std::string place;
    std::string id;
    std::vector<int> categories;
    int size = 0;
    std::vector<std::vector<Entity>> pins;
    std::vector<Entity> guests;  ///< On the board, with no pairing fixed.
    std::vector<Clue> clues;     ///< Empty when the maker is to choose them.
    Translated<Phrasebook> phrases;
};

struct Theme {
    std::string place;
    std::string name;
    std::string folder;
    bool people = true;
    Translated<Word> noun;
    Translated<Phrasebook> phrases;
    std::vector<Category> categories;
    std::vector<Script> scripts;

    const Word& WordOf(Entity entity, Language language) const
    {
        return categories[entity.category].entities[entity.element][language];
    }
};

}
