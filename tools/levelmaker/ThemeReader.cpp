/*
 * Parses a theme file line by line into a Theme. Read sets up one reader, numbers the lines and
 * hands them to ReadLine, which sends headings, entities, phrases and level entries to their own
 * methods. A heading appends a category or script and switches _section, and the lines after it go
 * to the back of that list. Level entries look titles up in what has been read so far, so
 * categories and their entities must stand above the levels that name them. A line that breaks a
 * rule ends the reading through Fail with its place.
 */
#include "ThemeReader.h"

#include "Phrasing.h"
#include "Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <set>

namespace levelmaker {

namespace {

// Counted in letters by LetterCount, for category titles and entity titles in both languages.
constexpr int LongestTitle = 12;

/// The text before and after the first separator.
std::pair<std::string, std::string> Cut(const std::string& text, char separator)
{
    // Later separators stay in the second part: "en story: One: two" cut at ':' gives "en story"
    // and "One: two". Without a separator the whole text comes first and the second part is empty,
    // which callers treat as missing.
    const size_t at = text.find(separator);
    if (at == std::string::npos)
        return {Trim(text), {}};
    return {Trim(text.substr(0, at)), Trim(text.substr(at + 1))};
}

// Takes its own copy of the text, as the gender mark is dealt with before the split. A text
// without a mark counts as masculine; the forms are separated by ';'.
Word ReadWord(std::string text)
{
    const Gender gender = TakeGenderMark(text).value_or(Gender::Masculine);
    return {Split(text, ';'), gender};
}

}

Theme ThemeReader::Read(const std::filesystem::path& file)
{
    std::ifstream text(file);
    if (!text)
        throw SourceError(file.string(), "cannot be read");
    return Read(file, text);
}

// The file is used for names and places here, while the text comes from the stream alone.
Theme ThemeReader::Read(const std::filesystem::path& file, std::istream& text)
{
    ThemeReader reader;
    reader._theme.place = file.string();
    reader._theme.name = file.stem().string();
    // A bare "pets.theme" has no parent folder, so the path is made absolute first; normalizing
    // then removes "." and "..", which could otherwise be taken for the folder's name.
    reader._theme.folder = std::filesystem::absolute(file).lexically_normal().parent_path().filename().string();
    int number = 0;
    for (std::string line; std::getline(text, line);) {
        // Counted before the line is read, so the first line is 1. Blank lines and comments count
        // too, which keeps the places in messages true to the file.
        reader._place = fmt::format("{}:{}", file.string(), ++number);
        reader.ReadLine(Trim(line));
    }
    // A member is not moved from on return by itself, so without the move the whole theme would be
    // copied.
    return std::move(reader._theme);
}

void ThemeReader::ReadLine(const std::string& line)
{
    // A '#' starts a comment at the beginning of a line; further on it is part of the text.
    if (line.empty() || line.starts_with('#'))
        return;
    if (line.starts_with('[') && line.ends_with(']'))
        return ReadHeading(line.substr(1, line.size() - 2));
    // Tested before the search for a colon, so an entity may contain one.
    if (line.starts_with("- "))
        return ReadEntity(line.substr(2));

    const auto [key, value] = Cut(line, ':');
    if (value.empty())
        Fail("expected a [section], an entity or \"key: text\"");
    // "en less by: text" has the key "en less by", which gives the code "en" and the name "less
    // by". When the first word is no language code, the whole key goes on as a level entry.
    const auto [code, name] = Cut(key, ' ');
    for (const Language language : Languages) {
        if (code == LanguageCodes[language])
            return ReadPhrases(language, name, value);
    }
    ReadScriptEntry(key, value);
}

void ThemeReader::ReadHeading(const std::string& heading)
{
    const auto [kind, rest] = Cut(heading, ' ');
    if (kind == "theme" && (rest == "people" || rest == "things")) {
        _section = Section::Theme;
        _theme.people = rest == "people";
    } else if (kind == "category" || kind == "ordered") {
        _section = Section::Category;
        // Appended before its title is checked; a failure throws the whole theme away, so no
        // half-made category gets out.
        Category& category = _theme.categories.emplace_back();
        category.place = _place;
        category.title = BothLanguages(rest);
        category.ordered = kind == "ordered";
        // The longer of the two titles decides: 9 and 13 letters fail, as 13 is more than 12.
        if (LetterCount(std::ranges::max(category.title, {}, LetterCount)) > LongestTitle)
            Fail(fmt::format("a title has at most {} letters", LongestTitle));
    } else if (kind == "level") {
        _section = Section::Level;
        Script& script = _theme.scripts.emplace_back();
        script.place = _place;
        script.id = rest;
    } else {
        Fail(fmt::format("unknown section [{}]", heading));
    }
}

void ThemeReader::ReadEntity(const std::string& text)
{
    if (_section != Section::Category)
        Fail("an entity belongs in a category");
    auto& entities = _theme.categories.back().entities;
    const auto sides = BothLanguages(text);
    Translated<Word> entity;
    for (const Language language : Languages) {
        const Word& word = entity[language] = ReadWord(sides[language]);
        // The empty test comes first, so Title is not asked of a word without forms.
        if (word.forms.empty() || LetterCount(word.Title()) > LongestTitle)
            Fail(fmt::format("the title in \"{}\" must have 1 to {} letters", sides[language], LongestTitle));
        // Comparing with the first entity is enough to keep all entities of a category alike. The
        // count is held per language, so English may have 2 forms where Russian has 6.
        if (!entities.empty() && word.forms.size() != entities.front()[language].forms.size())
            Fail(fmt::format("\"{}\" has not as many forms as the first entity", word.Title()));
    }
    // Added after both languages have passed.
    entities.push_back(std::move(entity));
}

void ThemeReader::ReadPhrases(Language language, const std::string& key, const std::string& value)
{
    if (!Allows(key))
        Fail(fmt::format("\"{}\" is not a key of this section", key));
    // A repeated noun replaces the earlier one, while other phrases pile up under their key.
    if (key == "noun") {
        _theme.noun[language] = ReadWord(value);
        return;
    }
    // "en is: one | two" adds two phrases, both with the place of this line.
    for (auto& text : Split(value, '|'))
        CurrentPhrases()[language][key].push_back({std::move(text), _place});
}

void ThemeReader::ReadScriptEntry(const std::string& key, const std::string& value)
{
    // Entries without a language code exist in levels alone, so elsewhere the likeliest cause is a
    // missing code, and the message says so.
    if (_section != Section::Level)
        Fail(fmt::format("\"{}\" needs a language, en or ru, before it", key));
    Script& script = _theme.scripts.back();
    if (key == "use") {
        // Categories are kept as indexes, which stay valid because the list only grows at its end.
        for (const auto& title : Split(value, ','))
            script.categories.push_back(FindCategory(title));
    } else if (key == "size" && (value == "3" || value == "4" || value == "5")) {
        script.size = std::stoi(value);
    } else if (key == "pin") {
        // A pin line stays together as one group, whereas the entities of "with" lines all join
        // one flat list.
        script.pins.push_back(FindEntities(value, '='));
    } else if (key == "with") {
        std::ranges::copy(FindEntities(value, ','), std::back_inserter(script.guests));
    } else if (key == "clue") {
        script.clues.push_back(ReadClue(value));
    } else {
        Fail(fmt::format("a level cannot have \"{}: {}\"", key, value));
    }
}

Clue ThemeReader::ReadClue(const std::string& text) const
{
    // The number is how many entities the clue must name: "either A, B, C" fits, "either A, B"
    // does not.
    static const std::map<std::string, std::pair<ClueKind, size_t>> kinds{{"is", {ClueKind::Is, 2}},
                                                                          {"not", {ClueKind::Not, 2}},
                                                                          {"either", {ClueKind::Either, 3}},
                                                                          {"neither", {ClueKind::Neither, 3}},
                                                                          {"less", {ClueKind::Less, 2}}};
    const auto [name, titles] = Cut(text, ' ');
    const auto kind = kinds.find(name);
    // Looked up before the kind is checked, so an unknown title is reported ahead of an unknown
    // clue.
    Clue clue{.entities = FindEntities(titles, ',')};
    if (kind == kinds.end() || kind->second.second != clue.entities.size())
        Fail(fmt::format("\"{}\" is not a clue", text));
    clue.kind = kind->second.first;
    if (clue.kind == ClueKind::Less) {
        // The first ordered category above becomes the scale. If categories 1 and 2 are ordered
        // and 0 is not, scale is 1.
        const auto scale = std::ranges::find_if(_theme.categories, &Category::ordered);
        if (scale == _theme.categories.end())
            Fail("\"less\" needs an ordered category");
        clue.scale = static_cast<int>(scale - _theme.categories.begin());
    }
    return clue;
}

// Answers for keys that follow a language code; ReadPhrases asks before it stores anything.
bool ThemeReader::Allows(const std::string& key) const
{
    static const std::set<std::string> common{"who", "is", "not", "nor", "ask", "note"};
    static const std::set<std::string> ordered{"less", "more", "less by", "more by", "gaps"};
    switch (_section) {
    case Section::Theme:
        return key == "noun" || key == "story";
    case Section::Category:
        return common.contains(key) || key.starts_with("who.") ||
               (_theme.categories.back().ordered && ordered.contains(key));
    case Section::Level:
        return key == "story" || key == "clue";
    // Before the first heading no phrase is accepted.
    case Section::None:
        break;
    }
    return false;
}

// Call after Allows has accepted the key; with no section open this would hand out the phrases of
// the theme.
Translated<Phrasebook>& ThemeReader::CurrentPhrases()
{
    if (_section == Section::Category)
        return _theme.categories.back().phrases;
    return _section == Section::Level ? _theme.scripts.back().phrases : _theme.phrases;
}

Translated<std::string> ThemeReader::BothLanguages(const std::string& text) const
{
    const auto sides = Split(text, '=');
    // One '=' gives the two sides; a second one makes three, so a title cannot contain it.
    if (sides.size() != Languages.size())
        Fail("expected \"English = Russian\"");
    return {sides[English], sides[Russian]};
}

// Matches the English title exactly and returns the index of the first hit.
int ThemeReader::FindCategory(const std::string& title) const
{
    for (int c = 0; c < std::ssize(_theme.categories); ++c) {
        if (_theme.categories[c].title[English] == title)
            return c;
    }
    Fail(fmt::format("no category above is titled \"{}\"", title));
}

// Goes through categories in file order, so a title used in two of them means the entity of the
// earlier one.
Entity ThemeReader::FindEntity(const std::string& title) const
{
    for (int c = 0; c < std::ssize(_theme.categories); ++c) {
        for (int e = 0; e < std::ssize(_theme.categories[c].entities); ++e) {
            if (_theme.WordOf({c, e}, English).Title() == title)
                return {c, e};
        }
    }
    Fail(fmt::format("no entity above is titled \"{}\"", title));
}

std::vector<Entity> ThemeReader::FindEntities(const std::string& titles, char separator) const
{
    std::vector<Entity> entities;
    for (const auto& title : Split(titles, separator))
        entities.push_back(FindEntity(title));
    return entities;
}

void ThemeReader::Fail(const std::string& message) const
{
    // _place is the line being read, which for an unknown title is the line that names it, not the
    // place where it was expected.
    throw SourceError(_place, message);
}

}
