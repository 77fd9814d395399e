#pragma once

#include "platform/Routine.h"

#include <QEasingCurve>

namespace platform {

using Ease = QEasingCurve::Type;

/// The easing of a tween that names none.
constexpr Ease DefaultEase = Ease::OutQuad;

/// Calls `apply` now and once a frame with a value on its way; the last call gets exactly `to`.
/// For movement that gates logic. Decoration is animated in QML.
Routine Tween(double from, double to, double seconds, Ease ease, std::function<void(double)> apply);

}
