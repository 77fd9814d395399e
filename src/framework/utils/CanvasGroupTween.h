#pragma once

#include "platform/Tween.h"

#include <QPointer>
#include <QQuickItem>

namespace framework {

/// Fades an item with its children, from the opacity it has when the routine starts.
inline platform::Routine DoAlpha(QPointer<QQuickItem> target, double endValue, double duration,
                                 platform::Ease ease = platform::DefaultEase)
{
    auto fade =
        platform::Tween(target ? target->opacity() : endValue, endValue, duration, ease, [&target](double alpha) {
            if (target)
                target->setOpacity(alpha);
        });
    co_await fade;
}

}
