/*
 * Hosts the application inside the test and turns names into input events. A name is resolved to
 * its localised text and searched for among the visible items, and the item's centre is converted
 * from canvas to window coordinates and sent as mouse events. Waiting and input both advance the
 * virtual clock, so the game only moves on when the driver steps it. Start must come before
 * anything that resolves a service, since the container belongs to the application, and Quit ends
 * that access again.
 */
#include "support/GameDriver.h"

#include "framework/stage/Display.h"
#include "platform/Localization.h"
#include "shell/boot/Application.h"
#include "shell/boot/GameInstallers.h"

#include <QAccessible>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>
#include <ranges>

namespace support {

using nlohmann::ordered_json;

namespace {

QString AccessibleText(QQuickItem& item, QAccessible::Text kind)
{
    // Items without an accessible interface count as having empty text.
    const auto* accessible = QAccessible::queryAccessibleInterface(&item);
    return accessible ? accessible->text(kind) : QString();
}

bool IsLabel(QQuickItem& item)
{
    const auto* accessible = QAccessible::queryAccessibleInterface(&item);
    return accessible && (accessible->role() == QAccessible::StaticText || accessible->role() == QAccessible::Heading);
}

void CollectVisible(QQuickItem& item, std::vector<QQuickItem*>& items)
{
    // Skipping here drops the whole subtree, so children of a hidden or fully transparent item are
    // not found either.
    if (!item.isVisible() || item.opacity() == 0)
        return;
    items.push_back(&item);
    auto children = item.childItems();
    // Siblings are ordered by z, and the stable sort keeps their own order where z is equal. Later
    // entries therefore lie further up, which Find relies on.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (auto* child : children)
        CollectVisible(*child, items);
}

void ScrollIntoView(const QQuickItem& item)
{
    // Goes through every ancestor, so nested scrolling areas are each handled. The centre is
    // mapped afresh for each one, as scrolling an inner area moves the item within the outer.
    for (auto* area = item.parentItem(); area; area = area->parentItem()) {
        const auto centre = item.mapToItem(area, item.boundingRect().center());
        if (!area->inherits("QQuickFlickable") || area->contains(centre))
            continue;
        const auto scroll = [area](const char* offset, const char* extent, double shown, double target) {
            // Aims to put the target in the middle. With an extent of 1000, 400 shown, an offset
            // of 100 and a target at 500, the new offset is 100 + 500 - 200 = 400, within the
            // limit of 600. Content that fits is left alone.
            const double most = area->property(extent).toDouble() - shown;
            if (most > 0)
                area->setProperty(offset,
                                  std::clamp(area->property(offset).toDouble() + target - shown / 2, 0.0, most));
        };
        scroll("contentX", "contentWidth", area->width(), centre.x());
        scroll("contentY", "contentHeight", area->height(), centre.y());
    }
}

void SetMember(std::string& objectText, const ordered_json::json_pointer& path, const ordered_json& value)
{
    // Parsing the earlier text keeps the members set before, so repeated calls add up.
    auto object = objectText.empty() ? ordered_json::object() : ordered_json::parse(objectText);
    object[path] = value;
    objectText = object.dump();
}

}

GameDriver::GameDriver() : Install(shell::InstallGame)
{
    Options.DataFolder = Device.DataFolder();
}

GameDriver::~GameDriver()
{
    // Quitting first means that messages logged during shutdown are judged as well.
    Quit();
    for (const auto& message : Log.Messages) {
        // ExceptionsExpected excuses exceptions only; a missing term or sound still fails the
        // test.
        const bool thrown = message.Type == platform::LogType::Exception && !ExceptionsExpected;
        if (thrown || message.Text.starts_with("There is no term") || message.Text.starts_with("There is no sound"))
            ADD_FAILURE() << message.Text << ' ' << message.Trace;
    }
}

void GameDriver::SetRemote(const std::string& key, const ordered_json& value)
{
    // The key is appended as one token, so a slash in it stays part of the name. SetService
    // instead splits its path: "a/b" sets member b of object a.
    SetMember(Options.RemoteConfigJson, ordered_json::json_pointer() / key, value);
}

void GameDriver::SetService(const std::string& path, const ordered_json& value)
{
    SetMember(Options.ServicesJson, ordered_json::json_pointer("/" + path), value);
}

void GameDriver::Start()
{
    _application = std::make_unique<shell::Application>(shell::Host{Options, Time, _random, Device, Audio, Install});
    Time.Frame();
}

void GameDriver::Quit()
{
    // The application goes first, then the objects it handed to deleteLater, which would otherwise
    // linger until an event loop ran. A second call is harmless, which the destructor needs after
    // a test has quit by itself.
    _application.reset();
    _pressed = false;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void GameDriver::Restart()
{
    Quit();
    Start();
}

platform::Container& GameDriver::Services()
{
    return _application->Services();
}

platform::PreferenceStore& GameDriver::Prefs()
{
    return Get<platform::PreferenceStore>();
}

std::vector<ordered_json> GameDriver::Events(const std::string& name, const std::string& provider) const
{
    std::vector<ordered_json> found;
    // The file is read anew on each call, one JSON object per line. A file that does not exist
    // gives an empty list.
    std::ifstream file(Device.DataFolder() / "analytics" / (provider + ".jsonl"));
    for (std::string line; std::getline(file, line);) {
        if (const auto event = ordered_json::parse(line); event.at("event") == name)
            found.push_back(event.at("params"));
    }
    return found;
}

void GameDriver::WaitUntil(const std::function<bool()>& condition, const std::string& what, double mostSeconds)
{
    // The limit is in virtual seconds. The condition is tested before the first step, so one that
    // already holds costs no time.
    const double deadline = Time.Elapsed() + mostSeconds;
    while (!condition()) {
        if (Time.Elapsed() > deadline) {
            throw std::runtime_error(
                fmt::format("Waited in vain for {}. On screen: {}", what, VisibleNames().join(" | ").toStdString()));
        }
        Time.Frames(3);
    }
}

QQuickItem& GameDriver::WaitFor(const QString& name, double mostSeconds)
{
    WaitUntil([&] { return Get<framework::Stage>().GetDisplay().takesInput(Find(name)); },
              '"' + name.toStdString() + '"', mostSeconds);
    return *Find(name);
}

void GameDriver::WaitUntilGone(const QString& name, double mostSeconds)
{
    WaitUntil([&] { return !Shows(name); }, '"' + name.toStdString() + "\" to go", mostSeconds);
}

QQuickItem* GameDriver::Find(const QString& name)
{
    const auto text = TextOf(name);
    const auto items = VisibleItems();
    QQuickItem* label = nullptr;
    // Searches from the top down. The first match that is not a label wins at once; the topmost
    // matching label is kept only as a fallback.
    for (auto* item : items | std::views::reverse) {
        if (item->objectName() != name && AccessibleText(*item, QAccessible::Name) != text)
            continue;
        if (!IsLabel(*item))
            return item;
        label = label ? label : item;
    }
    return label;
}

QString GameDriver::DescriptionOf(const QString& name)
{
    auto* item = Find(name);
    // A visible item is read even if it does not take input; waiting happens only when nothing is
    // found.
    return AccessibleText(item ? *item : WaitFor(name), QAccessible::Description);
}

QStringList GameDriver::VisibleNames()
{
    QStringList names;
    for (auto* item : VisibleItems()) {
        // Drops a name equal to the one just before it, as when a control and its label share
        // their text.
        if (const auto name = AccessibleText(*item, QAccessible::Name); !name.isEmpty() && !names.endsWith(name))
            names.append(name);
    }
    return names;
}

std::vector<QQuickItem*> GameDriver::Controls()
{
    auto items = VisibleItems();
    std::erase_if(items, [this](QQuickItem* item) {
        auto* accessible = QAccessible::queryAccessibleInterface(item);
        const auto* actions = accessible ? accessible->actionInterface() : nullptr;
        return !actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()) ||
               !Get<framework::Stage>().GetDisplay().takesInput(item);
    });
    return items;
}

QPointF GameDriver::CentreOf(const QQuickItem& item)
{
    return item.mapToItem(&Get<framework::Stage>().Canvas(), {item.width() / 2, item.height() / 2});
}

void GameDriver::DrawFrame()
{
    QEvent draw(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&Window(), &draw);
}

void GameDriver::Tap(const QString& name)
{
    // Drawing may lay items out anew, so the item is looked up again afterwards, and its centre is
    // taken only once scrolling is done.
    WaitFor(name);
    DrawFrame();
    const auto& item = WaitFor(name);
    ScrollIntoView(item);
    TapAt(CentreOf(item));
}

void GameDriver::TapAt(QPointF position)
{
    Press(position);
    Release(position);
}

void GameDriver::Drag(QPointF from, QPointF to, double seconds)
{
    // Even a very short drag makes one move. With 4 frames from x = 0 to 100, the moves go to 25,
    // 50, 75 and 100. The press and the release take a frame each on top.
    const int frames = std::max(1, static_cast<int>(seconds / VirtualTime::FrameSeconds));
    Press(from);
    for (int frame = 1; frame <= frames; ++frame)
        MoveTo(from + (to - from) * frame / frames);
    Release(to);
}

void GameDriver::Press(QPointF position)
{
    // Set before sending, because SendMouse reports the buttons as they are after the event: left
    // held for a press, none for a release.
    _pressed = true;
    SendMouse(QEvent::MouseButtonPress, position);
}

void GameDriver::MoveTo(QPointF position)
{
    SendMouse(QEvent::MouseMove, position);
}

void GameDriver::Release(QPointF position)
{
    _pressed = false;
    SendMouse(QEvent::MouseButtonRelease, position);
}

void GameDriver::TurnWheel(QPointF position, int notches)
{
    const auto point = InWindow(position);
    QWheelEvent wheel(point, Window().mapToGlobal(point), {}, {0, notches * QWheelEvent::DefaultDeltasPerStep},
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&Window(), &wheel);
    Time.Frame();
}

void GameDriver::Back()
{
    QTest::keyClick(&Window(), Qt::Key_Escape);
    Time.Frame();
}

void GameDriver::Screenshot(const QString& path)
{
    if (!Window().grabWindow().save(path))
        throw std::runtime_error("Cannot write " + path.toStdString());
}

QQuickWindow& GameDriver::Window()
{
    return Get<framework::Stage>().Window();
}

QPoint GameDriver::InWindow(QPointF position)
{
    return Get<framework::Stage>().Canvas().mapToScene(position).toPoint();
}

QString GameDriver::TextOf(const QString& name)
{
    // A name that is no term comes back unchanged, so Find accepts plain text and object names
    // too.
    const auto& localization = Get<platform::Localization>();
    return localization.HasTerm(name.toStdString()) ? localization.Text(name.toStdString()) : name;
}

std::vector<QQuickItem*> GameDriver::VisibleItems()
{
    std::vector<QQuickItem*> items;
    CollectVisible(Get<framework::Stage>().Canvas(), items);
    return items;
}

void GameDriver::SendMouse(QEvent::Type type, QPointF position)
{
    // The time stamp is the virtual clock's, so that a drag has the speed it was given.
    const auto point = InWindow(position);
    // A move names no button as its cause, while the held buttons come from _pressed, which is
    // what makes it a drag. The frame that follows lets the game react before the next event.
    qt_handleMouseEvent(&Window(), point, Window().mapToGlobal(point), _pressed ? Qt::LeftButton : Qt::NoButton,
                        type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, type, Qt::NoModifier,
                        static_cast<int>(Time.Elapsed() * 1000));
    Time.Frame();
}

}
