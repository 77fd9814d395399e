/*
 * Reports how canvas units relate to window pixels and whether an item can be pressed. Attach
 * supplies the window and canvas, whose scale and screen changes are passed on as one signal, so
 * that QML bindings read the values again. The input check walks the canvas's children and
 * therefore needs Attach first.
 */
#include "framework/stage/Display.h"

#include <QQuickWindow>

#include <algorithm>

namespace framework {

void Display::Attach(QQuickWindow& window, QQuickItem& canvas)
{
    _window = &window;
    _canvas = &canvas;
    connect(_canvas, &QQuickItem::scaleChanged, this, &Display::changed);
    connect(_window, &QWindow::screenChanged, this, &Display::changed);
    Q_EMIT changed();
}

double Display::PixelsPerUnit() const
{
    return Scale() * (_window ? _window->devicePixelRatio() : 1);
}

void Display::SetUnsafeMargins(QMarginsF pixels)
{
    _unsafe = pixels;
    Q_EMIT changed();
}

bool Display::HasParticles()
{
    return QQuickWindow::sceneGraphBackend() != "software" &&
           QQuickWindow::graphicsApi() != QSGRendererInterface::Software;
}

bool Display::takesInput(QQuickItem* item) const
{
    if (!item || !item->isVisible() || !item->isEnabled() || (_isInputOn && !_isInputOn()))
        return false;

    // A view, or any part of one, may be out of action.
    for (const auto* part = item; part; part = part->parentItem()) {
        // An item without this property yields an invalid variant, which does not equal false, so
        // it passes.
        if (part->property("interactable") == false)
            return false;
    }

    auto views = _canvas->childItems();
    // Views of equal z keep their child order, in which later ones are drawn on top. Walking
    // backwards then goes from the topmost view down.
    std::ranges::stable_sort(views, {}, &QQuickItem::z);
    for (auto view = views.crbegin(); view != views.crend(); ++view) {
        if (*view == item || (*view)->isAncestorOf(item))
            return true;
        // A visible modal view met before the item's own view lies above it and blocks it.
        if ((*view)->isVisible() && (*view)->property("modal").toBool())
            return false;
    }
    return false;
}

}
