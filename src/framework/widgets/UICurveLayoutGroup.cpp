/*
 * Spreads the visible children along an easing curve at equal distances measured along the curve.
 * Lengths are sums of short chords in a unit square, and only the final position is scaled to the
 * item's size. Measuring and placing must use the same step count, or the distances would not
 * match.
 */
#include "framework/widgets/UICurveLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace framework {

void UICurveLayoutGroup::UpdateLayout()
{
    auto children = childItems();
    children.removeIf([](const QQuickItem* child) { return !child->isVisible(); });
    const double length = CalculateCurveLength(CurveStepsCount);
    const auto gaps = static_cast<double>(children.size() - 1);
    for (int index = 0; auto* child : children) {
        // Three children on a length of 1.2 go to 0, 0.6 and 1.2. A lone child has no gap to
        // divide by and takes 0.5.
        const auto centre = GetPosition(CurveStepsCount, gaps > 0 ? index++ * length / gaps : 0.5);
        child->setPosition(centre - QPointF(child->width(), child->height()) / 2);
    }
}

double UICurveLayoutGroup::CalculateCurveLength(int stepsCount) const
{
    double length = 0;
    for (int step = 1; step < stepsCount; ++step)
        length += SegmentLength(stepsCount, step);
    return length;
}

QPointF UICurveLayoutGroup::GetPosition(int stepsCount, double length) const
{
    // Rounding can push the last child's distance just past the sum, and it would then drop to the
    // origin.
    constexpr double Tolerance = 1e-6;
    double walked = 0;
    for (int step = 1; step < stepsCount; ++step) {
        const double segment = SegmentLength(stepsCount, step);
        walked += segment;
        if (length <= walked * (1 + Tolerance)) {
            const double x = (step - 1 + std::clamp(1 - (walked - length) / segment, 0.0, 1.0)) / stepsCount;
            // The curve's value grows upward but y grows downward, hence the flip.
            return {x * width(), (1 - Curve.valueForProgress(x)) * height()};
        }
    }
    return {};
}

double UICurveLayoutGroup::SegmentLength(int stepsCount, int step) const
{
    const double run = 1.0 / stepsCount;
    return std::hypot(run, Curve.valueForProgress(run * step) - Curve.valueForProgress(run * (step - 1)));
}

}
