/*
 * Turns raw touches into drag and pinch events and keeps the state that separates them from taps.
 * One finger adds to a travelled distance and raises Dragged once past the dead zone, while two
 * fingers raise Pinched. The wheel raises Pinched directly and leaves the touch state alone.
 */
#include "puzzle/board/TouchAndGesturesService.h"

#include "data/config/CommonGameConfig.h"
#include "framework/stage/Display.h"
#include "framework/stage/Stage.h"
#include "platform/Touches.h"

#include <QLineF>

namespace puzzle {

using namespace platform;

namespace {

/// How far one notch of the wheel spreads the imagined fingers.
constexpr double SpreadPerNotch = 150;

}

TouchAndGesturesService::TouchAndGesturesService(Touches& touches, framework::Stage& stage,
                                                 Lazy<data::CommonGameConfig> config)
    : _stage(stage), _config(config)
{
    _scope.Listen(touches.Changed, [this, &touches] { OnTouchesChanged(touches.Points()); });
    // One positive notch gives -150, the same as two fingers spreading by 150 units.
    _scope.Listen(touches.WheelTurned,
                  [this](double notches, QPointF position) { Pinched.Raise(-notches * SpreadPerNotch, position); });
}

bool TouchAndGesturesService::IsDragging() const
{
    // The config is not consulted until a finger has moved.
    return _movedDistance > 0 && _movedDistance > _config->DragDeadZone();
}

void TouchAndGesturesService::OnTouchesChanged(const std::vector<Touch>& points)
{
    _touchesCount = static_cast<int>(points.size());
    // Once set, this survives going from two fingers to one and clears only at zero.
    _hasPinched = _touchesCount > 1 || (_hasPinched && _touchesCount > 0);
    if (_touchesCount == 1) {
        const auto delta = points[0].Delta;
        // Adds up the path, not the distance from the start, so a finger that circles back still
        // counts as dragging. A delta of (3, 4) at 2 pixels per unit adds 10.
        _movedDistance += std::hypot(delta.x(), delta.y()) * _stage.GetDisplay().PixelsPerUnit();
        if (IsDragging())
            Dragged.Raise(delta);
        return;
    }
    _movedDistance = 0;
    if (_touchesCount == 2) {
        const QLineF now(points[0].Position, points[1].Position);
        // Subtracting the deltas gives the earlier positions: fingers now 100 apart that were 80
        // apart raise -20.
        const QLineF before(now.p1() - points[0].Delta, now.p2() - points[1].Delta);
        Pinched.Raise(before.length() - now.length(), now.center());
    }
}

}
