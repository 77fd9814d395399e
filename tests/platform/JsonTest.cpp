/*
 * Checks reading JSON over a described record and writing it back. Describe names the fields once
 * for both directions, and their order there is the order of the written text.
 */
#include "platform/Json.h"
#include "contracts/Enums.h"
#include "platform/OrderedMap.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using contracts::Difficulty;

struct Record {
    int Count = 1;
    float Share = 0.1F;
    std::optional<std::string> Note;
    OrderedMap<Difficulty, int> Progress{{Difficulty::Hard, 0}, {Difficulty::Easy, 0}};
    std::vector<std::vector<int>> Rows;
    DateTime When;

    void Describe(auto& field)
    {
        field("Count", Count);
        field("Share", Share);
        field("Note", Note);
        field("Progress", Progress);
        field("Rows", Rows);
        field("When", When);
        // A computed value has nothing to read into: it is written, while a "Twice" in the text is
        // passed over.
        field("Twice", Count * 2.0);
    }
};

TEST(Json, LaysATextOverARecordAndWritesItInOrder)
{
    // The text is looser than the record: "count" matches Count, and "3" becomes 3. Progress is
    // merged, so Hard keeps its 0 and its place, Easy turns 4 and Cases is appended.
    const auto record = json::Read<Record>(R"({"Rows": [[2], []], "count": "3", "Progress": {"Cases": 5, "Easy": 4},
        "Twice": "ignored", "Unknown": [], "When": "2024-02-29T01:02:03.5000000Z", "Note": "\"ё\"\n\u0001"})");

    EXPECT_EQ(json::Write(record, json::Indented), R"({
  "Count": 3,
  "Share": 0.1,
  "Note": "\"ё\"\n\u0001",
  "Progress": {
    "Hard": 0,
    "Easy": 4,
    "Cases": 5
  },
  "Rows": [
    [
      2
    ],
    []
  ],
  "When": "2024-02-29T01:02:03.5Z",
  "Twice": 6.0
})");
}

TEST(Json, RefusesABadTextWholeAndLeavesTheRecord)
{
    // A valid Count of 2 comes before the bad part in each text, so a Count that is still 1 shows
    // that nothing is applied unless the whole is accepted.
    for (const std::string ending :
         {R"("Share": {}})", R"("Share": 1e999})", R"("Rows": [[3000000000]]})", R"("Rows": [[null]]})",
          R"("Rows": {}})", R"("Progress": {"Tricky": 1}})", R"("When": "2023-02-29T00:00:00"})", R"("Note": "cut)"}) {
        Record record;
        EXPECT_THROW(json::Overlay(R"({"Count": 2, )" + ending, record), json::Error) << ending;
        EXPECT_EQ(record.Count, 1);
    }
    EXPECT_THROW(json::Read<Record>("null"), json::Error);
    EXPECT_THROW(json::Parse(std::string(100'000, '[') + std::string(100'000, ']')), json::Error);
    EXPECT_THROW(json::ReadForPlatform<int>(R"({"ios": 1})"), json::Error);
}

}
}
