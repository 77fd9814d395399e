#pragma once

#include "platform/Event.h"

#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

namespace modes {

/// Measures a finger's travel as a share of a full swipe. Positions are in canvas units, so a swipe takes the same
/// part of the screen in any window.
class SwipeDetector : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(double swipeThreshold MEMBER _swipeThreshold CONSTANT)

public:
    /// A swipe must go beyond this share to count.
    static constexpr double SuccessfulSwipeThreshold = 0.5;

    explicit SwipeDetector(double swipeThreshold) : _swipeThreshold(swipeThreshold) {}

    /// Positive for a finger that moves left.
    double HorProgress() const { return (_start.x() - _end.x()) / _swipeThreshold; }

    Q_INVOKABLE void Press(QPointF position)
    {
        _start = _end = position;
        SwipeStarted.Raise();
    }

    Q_INVOKABLE void Move(QPointF position)
    {
        _end = position;
        ProgressChanged.Raise();
    }

    Q_INVOKABLE void Release() { SwipeEnded.Raise(); }

    platform::Event<> SwipeStarted;
    platform::Event<> ProgressChanged;
    platform::Event<> SwipeEnded;

private:
    double _swipeThreshold;
    QPointF _start;
    QPointF _end;
};

}
