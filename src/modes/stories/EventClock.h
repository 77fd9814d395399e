#pragma once

#include "framework/stage/ViewModel.h"
#include "platform/Scope.h"

namespace modes {

class DetectiveStoriesParams;

/// The time left in the current event, as a text that keeps itself fresh: every second in the last hour, else every
/// minute.
class EventClock : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by its screen")
    Q_PROPERTY(QString text MEMBER _text NOTIFY changed)

public:
    explicit EventClock(const DetectiveStoriesParams& params) : _params(params) {}

    /// Reads the time now, and goes on from here.
    void UpdateEventTime();
    void Stop() { _ticks.Clear(); }

private:
    platform::Routine Tick();

    const DetectiveStoriesParams& _params;
    QString _text;
    platform::Scope _ticks;
};

}
