#pragma once

#include "platform/Connection.h"

#include <QAbstractAnimation>
#include <QTimer>

namespace platform {

class Scheduler;

/// Runs the scheduler's frames in step with Qt's animations while it has work, and sleeps otherwise.
class FramePump final : private QAbstractAnimation {
public:
    explicit FramePump(Scheduler& scheduler);

private:
    int duration() const override { return -1; }
    void updateCurrentTime(int) override;
    void Plan();

    Scheduler& _scheduler;
    QTimer _alarm;
    bool _starting = false;
    Connection _workArrived;
};

}
