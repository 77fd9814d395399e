/*
 * Filters the window's events before the window sees them. Focus, minimising and back keys become
 * life-cycle and back-key notices, while the wheel, mouse and fingers become touches in canvas
 * units. While input is off, pointer and wheel events are swallowed. Each filter result tells Qt
 * whether to stop the event, so returning true keeps it from the controls.
 */
#include "framework/stage/WindowEvents.h"

#include "framework/stage/Display.h"
#include "framework/stage/Stage.h"
#include "platform/BackKey.h"
#include "platform/Device.h"
#include "platform/InputSwitch.h"
#include "platform/LifeCycle.h"
#include "platform/Log.h"
#include "platform/Touches.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QScopedValueRollback>

namespace framework {

using namespace platform;

WindowEvents::WindowEvents(Stage& stage, InputSwitch& input, Touches& touches, BackKey& backKey, LifeCycle& lifeCycle,
                           Device& device)
    : _stage(stage),
      _input(input),
      _touches(touches),
      _backKey(backKey),
      _lifeCycle(lifeCycle),
      _device(device),
      // Services built anew while the window is minimised still hear of its return.
      _paused(stage.Window().windowState() == Qt::WindowMinimized)
{
    stage.Window().installEventFilter(this);
    stage.GetDisplay().SetInputQuery([&input] { return input.IsOn(); });
    // The exchange lets only a real change through: going from normal to maximised raises nothing,
    // since both count as not paused.
    connect(&stage.Window(), &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
        if (const bool paused = state == Qt::WindowMinimized; std::exchange(_paused, paused) != paused)
            Guarded([&] { _lifeCycle.PauseChanged.Raise(paused); });
    });
    _scope.Listen(lifeCycle.MinimizeRequested, [this] { _stage.Window().showMinimized(); });
}

WindowEvents::~WindowEvents()
{
    // The query holds a reference to the input switch, and the Display belongs to the engine, so
    // it must not keep the query after this object.
    _stage.GetDisplay().SetInputQuery(nullptr);
}

bool WindowEvents::eventFilter(QObject*, QEvent* event)
{
    bool handled = false;
    // An event sent on by OnPointer comes through this filter again. It is then left alone, so
    // that it reaches the window and does not recurse.
    if (!_forwarding)
        Guarded([&] { handled = Handle(*event); });
    return handled;
}

bool WindowEvents::Handle(QEvent& event)
{
    switch (event.type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        _lifeCycle.FocusChanged.Raise(event.type() == QEvent::FocusIn);
        return false;
    case QEvent::KeyPress: {
        const auto& key = static_cast<QKeyEvent&>(event);
        const bool isBack = key.key() == Qt::Key_Escape || key.key() == Qt::Key_Back;
        // A held key repeats, and only its first press counts as back. The repeats are still
        // swallowed by the return below.
        if (isBack && !key.isAutoRepeat())
            _backKey.Press();
        return isBack;
    }
    case QEvent::KeyRelease: {
        const auto& key = static_cast<QKeyEvent&>(event);
        if (key.key() == Qt::Key_Space && !key.isAutoRepeat() && _device.IsDevelopmentBuild())
            TakeScreenshot();
        return false;
    }
    case QEvent::Wheel: {
        const auto& wheel = static_cast<QWheelEvent&>(event);
        // One step is 120 units, so a delta of 240 gives 2 notches and a fine wheel's 60 gives
        // 0.5. The double keeps the fraction.
        const double notches = wheel.angleDelta().y() / double{QWheelEvent::DefaultDeltasPerStep};
        if (_input.IsOn())
            _touches.WheelTurned.Raise(notches, _stage.Canvas().mapFromScene(wheel.position()));
        return !_input.IsOn();
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return OnPointer(static_cast<QPointerEvent&>(event));
    default:
        return false;
    }
}

bool WindowEvents::OnPointer(QPointerEvent& event)
{
    if (!_input.IsOn()) {
        // A press from before the switch must end as cancelled, not as a click.
        if (auto* pressed = _stage.Window().mouseGrabberItem())
            pressed->ungrabMouse();
        // An empty list means that nothing is down, so no touch stays held while input is off.
        _touches.Update({});
        return true;
    }
    if (!event.isEndEvent()) {
        // Touches are updated before the window delivers the event, so controls already see the
        // new state.
        TrackTouches(event);
        return false;
    }
    // A control that is released asks whether the finger was dragging, so it hears of the release first.
    const QScopedValueRollback forwarding(_forwarding, true);
    // Delivered by hand so that the touches can be updated afterwards. Returning true then stops
    // Qt from delivering it a second time.
    QCoreApplication::sendEvent(&_stage.Window(), &event);
    TrackTouches(event);
    return true;
}

void WindowEvents::TrackTouches(const QPointerEvent& event)
{
    // Collects everything that is down now, not what changed: when one of two fingers lifts, the
    // list holds just the other.
    std::vector<Touch> down;
    const auto add = [&](const QEventPoint& point) {
        down.push_back({point.id(), {}, _stage.Canvas().mapFromScene(point.scenePosition()), {}});
    };
    if (event.isSinglePointEvent()) {
        // On a release the left button is no longer among the buttons, so the list stays empty, as
        // it does for a move with no button held.
        if (static_cast<const QSinglePointEvent&>(event).buttons().testFlag(Qt::LeftButton))
            add(event.points().first());
    } else if (event.type() != QEvent::TouchCancel) {
        for (const auto& point : event.points()) {
            if (point.state() != QEventPoint::Released)
                add(point);
        }
    }
    _touches.Update(std::move(down));
}

void WindowEvents::TakeScreenshot()
{
    if (_stage.Window().grabWindow().save("Screenshot.png"))
        Log::Info("Screenshot.png taken!");
    else
        Log::Error("Screenshot.png could not be written");
}

}
