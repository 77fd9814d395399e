#pragma once

#include "platform/Container.h"
#include "platform/Options.h"
#include "platform/Random.h"
#include "support/LogRecorder.h"
#include "support/TestDevice.h"
#include "support/VirtualTime.h"

#include <QPointF>
#include <QQuickItem>
#include <nlohmann/json.hpp>

namespace platform {
class PreferenceStore;
}

namespace shell {
class Application;
}

namespace support {

/// Runs the real program in this process, on virtual time and a temporary data folder, and plays it as a person would.
/// Things are found by accessible name or object name; a name that is a term stands for its text.
/// What cannot be found or pressed throws, with a list of what is on screen.
class GameDriver {
public:
    GameDriver();
    /// Fails the test if an exception or a missing term was logged.
    ~GameDriver();

    /// Set these before `Start`.
    platform::Options Options;
    TestDevice Device;
    /// The whole game, unless a test needs less or binds something more.
    std::function<void(platform::Container&)> Install;
    bool ExceptionsExpected = false;

    VirtualTime Time;
    TestAudio Audio;
    LogRecorder Log;

    /// Sets one value of the remote configuration, from the next start on.
    void SetRemote(const std::string& key, const nlohmann::ordered_json& value);
    /// Sets one service setting by its path, from the next start on.
    void SetService(const std::string& path, const nlohmann::ordered_json& value);

    void Start();
    void Quit();
    /// Quits and starts again on the same data folder.
    void Restart();

    template <class T>
    T& Get()
    {
        return Services().Resolve<T>();
    }

    platform::Container& Services();
    platform::PreferenceStore& Prefs();
    /// The parameters of each event of that name that an analytics provider has received.
    std::vector<nlohmann::ordered_json> Events(const std::string& name, const std::string& provider = "firebase") const;

    void Step(double seconds) { Time.Step(seconds); }
    /// Steps until the condition holds.
    void WaitUntil(const std::function<bool()>& condition, const std::string& what, double mostSeconds = 20);
    /// Steps until the thing is there and its screen takes input.
    QQuickItem& WaitFor(const QString& name, double mostSeconds = 20);
    void WaitUntilGone(const QString& name, double mostSeconds = 20);

    /// The topmost visible thing of that name, a control rather than its label; null when there is none.
    QQuickItem* Find(const QString& name);
    bool Shows(const QString& name) { return Find(name) != nullptr; }
    QString DescriptionOf(const QString& name);
    /// The names of everything visible, from the bottom up.
    QStringList VisibleNames();
    /// Every control that a finger could press now.
    std::vector<QQuickItem*> Controls();
    /// In canvas units, as all positions here are.
    QPointF CentreOf(const QQuickItem& item);
    /// Draws a frame now, which is also when positioners and layouts place what changed.
    void DrawFrame();

    /// Waits for the thing, scrolls it into view and taps its centre.
    void Tap(const QString& name);
    void TapAt(QPointF position);
    void Drag(QPointF from, QPointF to, double seconds = 0.3);
    void Press(QPointF position);
    void MoveTo(QPointF position);
    void Release(QPointF position);
    void TurnWheel(QPointF position, int notches);
    void Back();

    void Screenshot(const QString& path);

private:
    QQuickWindow& Window();
    QPoint InWindow(QPointF position);
    QString TextOf(const QString& name);
    std::vector<QQuickItem*> VisibleItems();
    void SendMouse(QEvent::Type type, QPointF position);

    platform::Random _random{1};
    std::unique_ptr<shell::Application> _application;
    bool _pressed = false;
};

}
