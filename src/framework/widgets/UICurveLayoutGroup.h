#pragma once

#include <QEasingCurve>
#include <QQuickItem>

namespace framework {

/// Spaces the centres of its visible children evenly along a curve, which runs from left to right and rises from the
/// bottom edge (0) to the top (1). It does so only when asked.
class UICurveLayoutGroup : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QEasingCurve curve MEMBER Curve)
    Q_PROPERTY(int curveStepsCount MEMBER CurveStepsCount)

public:
    Q_INVOKABLE void UpdateLayout();
    /// In a unit square. The last step is left out.
    double CalculateCurveLength(int stepsCount) const;
    /// The point that far along the curve; the origin when the curve is shorter.
    QPointF GetPosition(int stepsCount, double length) const;

    QEasingCurve Curve;
    int CurveStepsCount = 50;

private:
    double SegmentLength(int stepsCount, int step) const;
};

}
