#pragma once

#include "blockpuzzle/game/ShapePattern.h"

#include <string_view>

namespace blockpuzzle {

/// The kinds of piece in play: the packaged ones, until a remote pack replaces them.
class ShapePatternPack {
public:
    ShapePatternPack();

    /// Unusable patterns are skipped. A text that is unreadable or offers nothing to draw is logged and changes
    /// nothing.
    void Load(std::string_view json);
    const std::vector<ShapePattern>& Shapes() const { return _shapes; }

private:
    std::vector<ShapePattern> _shapes;
};

}
