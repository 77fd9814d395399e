#include "fuzz/Readers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fuzz {
namespace {

class Replay : public testing::TestWithParam<Reader> {};

/// The seeds of each reader, and every text that once broke one, read as they were found.
TEST_P(Replay, ReadsEveryKeptText)
{
    const auto folder = std::filesystem::path(PONDREL_FUZZ_SEEDS) / GetParam().Name;
    int texts = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream file(entry.path(), std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        EXPECT_NO_THROW(GetParam().Read(text.str())) << entry.path().filename();
        ++texts;
    }
    EXPECT_GT(texts, 0) << folder;
}

INSTANTIATE_TEST_SUITE_P(, Replay, testing::ValuesIn(Readers), [](const auto& reader) { return reader.param.Name; });

}
}
