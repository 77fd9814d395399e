/*
 * Draws by running totals of the weights, which `Initialize` must build before the first draw.
 */
#include "blockpuzzle/game/ShapePatternProvider.h"

#include "platform/Random.h"

#include <algorithm>

namespace blockpuzzle {

void ShapePatternProvider::Initialize()
{
    _runningWeights.clear();
    for (std::int64_t total = 0; const auto& pattern : _pack.Shapes())
        _runningWeights.push_back(total += pattern.Weight);
}

const ShapePattern& ShapePatternProvider::GetRandomShapePattern()
{
    const auto ticket = _random.Range64(0, _runningWeights.back());
    // Weights 100, 0 and 50 give totals 100, 100 and 150: ticket 99 picks the first pattern and
    // 100 the third, so a zero weight is never drawn.
    return _pack.Shapes().at(std::ranges::upper_bound(_runningWeights, ticket) - _runningWeights.begin());
}

}
