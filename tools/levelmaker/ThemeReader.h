/*
 * Holds the state of one parse: Read creates a reader, its methods fill _theme from line to line,
 * and the finished theme is moved out.
 */
#pragma once

#include "Theme.h"

#include <filesystem>
#include <istream>

namespace levelmaker {

/// Parses a theme file, as described in content/themes/README.md. Throws SourceError.
class ThemeReader {
public:
    static Theme Read(const std::filesystem::path& file);
    // Reads from the stream instead of the disk, so the file need not exist.
    static Theme Read(const std::filesystem::path& file, std::istream& text);

private:
    enum class Section { None, Theme, Category, Level };

    void ReadLine(const std::string& line);
    void ReadHeading(const std::string& heading);
    void ReadEntity(const std::string& text);
    void ReadPhrases(Language language, const std::string& key, const std::string& value);
    void ReadScriptEntry(const std::string& key, const std::string& value);
    Clue ReadClue(const std::string& text) const;
    bool Allows(const std::string& key) const;
    Translated<Phrasebook>& CurrentPhrases();
    Translated<std::string> BothLanguages(const std::string& text) const;
    int FindCategory(const std::string& title) const;
    Entity FindEntity(const std::string& title) const;
    std::vector<Entity> FindEntities(const std::string& titles, char separator) const;
    // Being noreturn lets the Find methods end in a failure without returning a value.
    [[noreturn]] void Fail(const std::string& message) const;

    Theme _theme;
    // Decides which keys are allowed and where phrases go.
    Section _section = Section::None;
    // File and line, such as "pets.theme:7", for messages and for what is stored.
    std::string _place;
};

}
