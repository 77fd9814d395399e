/*
 * Runs the level workshop over a throwaway copy of the real themes, levels and locale, and checks
 * which output files it reports as stale. The untouched copy must give none, new themes and
 * wording may touch only text, and an edit that disturbs a shipped puzzle must throw.
 */
#include "levelmaker/Workshop.h"
#include "levelmaker/Text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <unistd.h>

namespace levelmaker {
namespace {

namespace fs = std::filesystem;
using Paths = std::vector<fs::path>;

/// Works on a copy of the game's own themes and levels.
class WorkshopTest : public testing::Test {
protected:
    WorkshopTest()
    {
        fs::create_directories(_content);
        for (const char* folder : {"themes", "levels", "locale"})
            fs::copy(fs::path(PONDREL_CONTENT_DIR) / folder, _content / folder, fs::copy_options::recursive);
    }

    ~WorkshopTest() override { fs::remove_all(_content); }

    // The assertion stops an edit whose search text has gone from the theme, which would otherwise
    // change nothing and leave the test meaningless.
    void EditBakery(const std::string& from, const std::string& to)
    {
        std::ostringstream text;
        text << std::ifstream(_bakery).rdbuf();
        ASSERT_TRUE(Contains(text.str(), from));
        std::ofstream(_bakery) << ReplaceAll(text.str(), from, to);
    }

    // A new Workshop is built on each call, so edits made just before are read from disk.
    Paths StaleFiles() { return Workshop(_content, _log).StaleFiles(); }

    fs::path _content = fs::temp_directory_path() / ("levelmaker-" + std::to_string(getpid()));
    fs::path _bakery = _content / "themes/ordinary/bakery.theme";
    std::ostringstream _log;
};

TEST_F(WorkshopTest, TheCommittedFilesAreWhatTheThemesGive)
{
    EXPECT_EQ(StaleFiles(), Paths{}) << "build the target \"levels\" and commit the result";
}

TEST_F(WorkshopTest, ANewThemeAndNewWordingLeaveEveryPuzzleAlone)
{
    // Copied before the edit below, so the new theme keeps the old wording.
    fs::copy(_bakery, _content / "themes/ordinary/another_bakery.theme");
    EditBakery("en who: {T}", "en who: young {T} | old {T}");
    // Words may turn a comparison round so as not to say one half of it twice, which the record of forms keeps.
    Paths stale = StaleFiles();
    std::erase(stale, fs::path("levels/wording.json"));
    EXPECT_EQ(stale, Paths{"locale/en/levels.json"});
}

TEST_F(WorkshopTest, AnEditThatWouldChangeAShippedPuzzleIsRefused)
{
    EditBakery("- Mira =", "- Ivo = Иво\n- Mira =");
    EXPECT_THROW(StaleFiles(), SourceError);
}

}
}
