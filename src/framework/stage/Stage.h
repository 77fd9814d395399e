#pragma once

#include "framework/stage/Layer.h"

#include <QMarginsF>
#include <QVariantMap>

#include <map>
#include <memory>
#include <string>

class QQmlComponent;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace platform {
class Localization;
}

namespace framework {

class Display;
class Terms;

/// A piece of QML on the stage. Declare it after the model it shows, so that it goes first, and never destroy it from
/// one of its own handlers: post that.
class View {
public:
    View();
    explicit View(QQuickItem* item);
    View(View&&) noexcept;
    View& operator=(View&&) noexcept;
    ~View();

    QQuickItem* Item() const { return _item.get(); }
    explicit operator bool() const { return _item != nullptr; }

private:
    std::unique_ptr<QQuickItem> _item;
};

/// The window and its canvas, which is at least 1080 by 1920 units and is scaled to fit.
class Stage {
public:
    Stage(QSize size, platform::Localization& localization);
    ~Stage();

    /// Puts a QML file, named by module and type as in "Puzzle/PauseMenuView", on the canvas.
    /// Throws when it cannot be loaded.
    View Show(const std::string& qml, Layer layer, const QVariantMap& properties = {});
    /// The same without a place: the caller gives the item a parent.
    View Create(const std::string& qml, const QVariantMap& properties = {});
    /// Compiles a QML file ahead of its use. Returns whether it is sound.
    bool Load(const std::string& qml);
    /// Draws a view above the others of its layer.
    static void Raise(QQuickItem& view);

    QQuickWindow& Window() const { return *_window; }
    QQuickItem& Canvas() const { return *_canvas; }
    QQmlEngine& Engine() const { return *_engine; }
    Display& GetDisplay() const { return *_display; }

private:
    QQmlComponent& Component(const std::string& qml);
    QObject* Instantiate(const std::string& qml, const QVariantMap& properties);

    std::unique_ptr<QQmlEngine> _engine;
    std::map<std::string, std::unique_ptr<QQmlComponent>> _components;
    std::unique_ptr<QQuickWindow> _window;
    QQuickItem* _canvas = nullptr;
    Display* _display = nullptr;
};

/// The engine's one instance of a QML singleton of this module.
template <class T>
T& Singleton(QQmlEngine& engine);

}
