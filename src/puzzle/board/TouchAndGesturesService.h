#pragma once

#include "platform/Container.h"
#include "platform/Scope.h"

#include <QPointF>

namespace data {
class CommonGameConfig;
}

namespace framework {
class Stage;
}

namespace platform {
class Touches;
struct Touch;
}

namespace puzzle {

/// Tells taps from drags and pinches. Positions are in canvas units.
class TouchAndGesturesService {
public:
    TouchAndGesturesService(platform::Touches& touches, framework::Stage& stage,
                            platform::Lazy<data::CommonGameConfig> config);

    int TouchesCount() const { return _touchesCount; }
    /// Whether the one finger that is down has left the dead zone.
    bool IsDragging() const;
    /// False from the moment a touch turns into a drag or a pinch until every finger is lifted.
    bool IsPlainTap() const { return !_hasPinched && !IsDragging(); }

    platform::Event<QPointF> Dragged;
    /// Carries how far the fingers closed (negative when they spread), and the point between them.
    platform::Event<double, QPointF> Pinched;

private:
    void OnTouchesChanged(const std::vector<platform::Touch>& points);

    framework::Stage& _stage;
    platform::Lazy<data::CommonGameConfig> _config;
    int _touchesCount = 0;
    double _movedDistance = 0;  ///< In screen pixels, as the dead zone is.
    bool _hasPinched = false;
    platform::Scope _scope;
};

}
