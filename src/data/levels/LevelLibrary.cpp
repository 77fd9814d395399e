/*
 * Reads the packaged levels from JSON into a map by id and hands out references into it. Load
 * fetches the text and Parse does the rest, replacing the whole map at once. Load or Parse has to
 * run before GetLevel can find anything.
 */
#include "data/levels/LevelLibrary.h"

#include "platform/Assets.h"
#include "platform/Json.h"

#include <QByteArray>
#include <fmt/format.h>

namespace data {

using namespace platform;

namespace {

constexpr auto LibraryPath = "levels/library.json";

/// A block of the solution may be written as the Base64 of its bytes.
void DecodeSolution(json::Value& level)
{
    if (!level.contains("solution"))
        return;
    for (auto& block : level["solution"]) {
        if (block.is_string()) {
            // The text "AQI=" becomes the array [1, 2], the same form as a block written as
            // numbers.
            const auto bytes = QByteArray::fromBase64(QByteArray::fromStdString(block.get<std::string>()));
            block = std::vector<std::uint8_t>(bytes.begin(), bytes.end());
        }
    }
}

}

void LevelLibrary::Load()
{
    // A missing asset is passed on as empty text, so that Parse reports both cases with one error.
    Parse(assets::Exists(LibraryPath) ? assets::ReadText(LibraryPath) : "");
}

void LevelLibrary::Parse(std::string_view text)
{
    if (text.empty())
        throw std::runtime_error(R"(There is no "library.json" asset at "Resources/Levels/library"  )");
    auto stored = json::Parse(text);
    if (!stored.is_array())
        throw std::runtime_error(R"(Could not deserialize json data from "library.json")");

    // Levels gather in a local map, so an exception halfway leaves the current library untouched.
    decltype(_levelsById) levels;
    for (auto& item : stored) {
        DecodeSolution(item);
        LevelData level;
        json::Assign(item, level);
        // The id is copied first because the level is moved from, and the error message still
        // needs it.
        if (const auto id = level.Id; !levels.emplace(id, std::move(level)).second)
            throw std::runtime_error(fmt::format("The library holds two levels with the id \"{}\"", id));
    }
    _levelsById = std::move(levels);
}

const LevelData& LevelLibrary::GetLevel(const std::string& id) const
{
    const auto found = _levelsById.find(id);
    if (found == _levelsById.end())
        throw std::out_of_range(fmt::format("Level with id \"{}\" not found in library", id));
    return found->second;
}

}
