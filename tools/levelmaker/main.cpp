/*
 * Runs one of four commands by its name and argument count. Three of them build a Workshop, which
 * makes all levels before the command does its own part; check reads single themes instead. The
 * exit status is 0 for success, 1 for a failure or stale files and 2 for wrong usage.
 */
#include "CheckOff.h"
#include "Proofreader.h"
#include "ThemeReader.h"
#include "Workshop.h"

#include <iostream>

namespace {

using namespace levelmaker;

constexpr const char* Usage =
    R"(usage: levelmaker make CONTENT      remake the levels of a content folder from its themes
       levelmaker verify CONTENT    fail if that would change a file
       levelmaker ticks CONTENT     tell how soon the shipped check-off rules tick their clues in play
       levelmaker check THEME...    validate themes and print their phrases for proofreading
)";

// Writes nothing to the content folder, so it suits an automatic check.
int Verify(const std::string& content)
{
    const auto stale = Workshop(content, std::cout).StaleFiles();
    for (const auto& path : stale)
        std::cerr << path.string() << ": not what the themes give; run \"levelmaker make\"\n";
    return stale.empty() ? 0 : 1;
}

int Check(std::span<const std::string> files)
{
    int status = 0;
    for (const auto& file : files) {
        // Caught per file, so one bad theme does not hide the mistakes in the next. Other
        // exceptions go up to main and end the run.
        try {
            const Theme theme = ThemeReader::Read(file);
            const Proofreader proofreader(theme);
            // Checked before anything is printed, so a faulty theme shows its error and no
            // samples.
            proofreader.Check();
            std::cout << "== " << file << '\n';
            for (const Language language : Languages) {
                for (const auto& line : proofreader.Samples(language))
                    std::cout << line << '\n';
            }
        } catch (const SourceError& error) {
            std::cerr << error.what() << '\n';
            status = 1;
        }
    }
    return status;
}

int Run(const std::vector<std::string>& arguments)
{
    if (arguments.size() == 2 && arguments[0] == "make") {
        Workshop(arguments[1], std::cout).Write();
        return 0;
    }
    if (arguments.size() == 2 && arguments[0] == "verify")
        return Verify(arguments[1]);
    if (arguments.size() == 2 && arguments[0] == "ticks") {
        const Workshop workshop(arguments[1], std::cout);
        // The rules are read from the folder as it stands, while the levels are the ones just
        // made.
        const auto rules =
            ReadCheckOffRules(std::filesystem::path(arguments[1]) / "levels/validator.json", workshop.Levels());
        std::cout << TickFigures(workshop.Slots(), workshop.Levels(), rules);
        return 0;
    }
    // Takes one or more files; subspan(1) leaves out the word "check" itself.
    if (arguments.size() >= 2 && arguments[0] == "check")
        return Check(std::span(arguments).subspan(1));
    std::cerr << Usage;
    return 2;
}

}

int main(int argc, char** argv)
{
    try {
        // Starts after the program's name, so arguments[0] is the command.
        return Run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
