#pragma once

#include "blockpuzzle/game/ShapePatternPack.h"
#include "platform/Container.h"

#include <cstdint>

namespace platform {
class Random;
}

namespace blockpuzzle {

/// Draws patterns from the pack, each with a chance in proportion to its weight.
class ShapePatternProvider final : public platform::IInitializable {
public:
    ShapePatternProvider(const ShapePatternPack& pack, platform::Random& random) : _pack(pack), _random(random) {}

    /// Call it again after the pack has changed.
    void Initialize() override;
    const ShapePattern& GetRandomShapePattern();

private:
    const ShapePatternPack& _pack;
    platform::Random& _random;
    std::vector<std::int64_t> _runningWeights;
};

}
