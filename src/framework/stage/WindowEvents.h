/*
 * Declares the event filter that links the window to the input and life-cycle services. It holds
 * references only, so the stage and those services must outlive it.
 */
#pragma once

#include "platform/Scope.h"

#include <QObject>

class QPointerEvent;

namespace platform {
class BackKey;
class Device;
class InputSwitch;
class Touches;
struct LifeCycle;
}

namespace framework {

class Stage;

/// Turns the window's events into touches, back presses and life-cycle notices, and holds input back while it is off.
class WindowEvents : public QObject {
public:
    WindowEvents(Stage& stage, platform::InputSwitch& input, platform::Touches& touches, platform::BackKey& backKey,
                 platform::LifeCycle& lifeCycle, platform::Device& device);
    ~WindowEvents() override;

private:
    // Returns true to keep the event from the window.
    bool eventFilter(QObject* window, QEvent* event) override;
    bool Handle(QEvent& event);
    bool OnPointer(QPointerEvent& event);
    void TrackTouches(const QPointerEvent& event);
    void TakeScreenshot();

    Stage& _stage;
    platform::InputSwitch& _input;
    platform::Touches& _touches;
    platform::BackKey& _backKey;
    platform::LifeCycle& _lifeCycle;
    platform::Device& _device;
    // The last state announced, kept so that a window change that does not alter it raises no
    // notice.
    bool _paused = false;
    // True only while a release is being sent on to the window; the filter then lets events pass.
    bool _forwarding = false;
    platform::Scope _scope;
};

}
