/*
 * Works out each finger's start and movement by matching new points to the previous ones by `Id`.
 */
#include "platform/Touches.h"

#include <algorithm>

namespace platform {

void Touches::Update(std::vector<Touch> points)
{
    // The release of the last finger still raises `Changed`; only empty after empty is skipped.
    if (points.empty() && _points.empty())
        return;
    for (auto& point : points) {
        const auto before = std::ranges::find(_points, point.Id, &Touch::Id);
        const bool isNew = before == _points.end();
        // A finger pressed at x = 10 that moves to 14 and then 15 ends with a start of 10 and a
        // delta of 1.
        point.Start = isNew ? point.Position : before->Start;
        point.Delta = isNew ? QPointF() : point.Position - before->Position;
    }
    _points = std::move(points);
    Changed.Raise();
}

}
