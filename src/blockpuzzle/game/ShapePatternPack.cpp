/*
 * Turns JSON into the list of pieces in play, first from the packaged asset and later from the
 * text given to `Load`. The constructor lets a read error out, while `Load` catches it.
 */
#include "blockpuzzle/game/ShapePatternPack.h"

#include "platform/Assets.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace blockpuzzle {

using namespace platform;

namespace {

struct PackText {
    void Describe(auto& field) { field("shapes", Shapes); }

    std::vector<ShapePattern> Shapes;
};

std::vector<ShapePattern> ReadPatterns(std::string_view text)
{
    auto shapes = json::Read<PackText>(text).Shapes;
    // A negative weight would make the provider's running totals fall, and its binary search needs
    // them in ascending order.
    const auto skipped = std::erase_if(shapes, [](const auto& shape) { return !shape.IsUsable() || shape.Weight < 0; });
    if (skipped > 0)
        Log::Warning("ShapePatternPack: {} unusable patterns skipped.", skipped);
    // A weight of 0 counts as false, so a list of zeros is refused like an empty one, while
    // weights 0 and 5 pass.
    if (std::ranges::none_of(shapes, &ShapePattern::Weight))
        throw json::Error("No Shapes Found!");
    return shapes;
}

}

ShapePatternPack::ShapePatternPack() : _shapes(ReadPatterns(assets::ReadText("config/block_pieces.json"))) {}

void ShapePatternPack::Load(std::string_view json)
{
    try {
        // Assigned only after a complete read, so a throw leaves the old patterns in place.
        _shapes = ReadPatterns(json);
    } catch (const json::Error& error) {
        Log::Error("ShapePatternPack: the pack is refused. {}", error.what());
    }
}

}
