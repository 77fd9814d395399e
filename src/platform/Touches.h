#pragma once

#include "platform/Event.h"

#include <QPointF>

namespace platform {

/// A finger on the screen, in canvas units. The mouse is one too.
struct Touch {
    int Id = 0;
    QPointF Start;
    QPointF Position;
    QPointF Delta;  ///< The movement that the latest change brought.
};

/// Every finger on the screen, whatever it touches. It hears of a press before the screens do, and of a release after.
class Touches {
public:
    const std::vector<Touch>& Points() const { return _points; }

    /// Replaces the fingers that are down, of which `Id` and `Position` are given.
    void Update(std::vector<Touch> points);

    Event<> Changed;
    /// The mouse's pinch: notches turned (positive spreads the fingers) and the pointer's position.
    Event<double, QPointF> WheelTurned;

private:
    std::vector<Touch> _points;
};

}
