#pragma once

#include <QMarginsF>
#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace framework {

/// How the canvas sits in the window.
class Display : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double pixelsPerUnit READ PixelsPerUnit NOTIFY changed)
    Q_PROPERTY(double topInset READ TopInset NOTIFY changed)
    Q_PROPERTY(double bottomInset READ BottomInset NOTIFY changed)
    Q_PROPERTY(bool hasParticles READ HasParticles CONSTANT)

public:
    void Attach(QQuickWindow& window, QQuickItem& canvas);

    double PixelsPerUnit() const;
    QSizeF CanvasSize() const { return _canvas->size(); }
    /// The window's edges that a notch or a system bar covers, in pixels. A desktop has none.
    void SetUnsafeMargins(QMarginsF pixels);
    /// The same in canvas units.
    double TopInset() const { return _unsafe.top() / Scale(); }
    double BottomInset() const { return _unsafe.bottom() / Scale(); }
    static bool HasParticles();

    /// Tells whether input is on; without one it is.
    void SetInputQuery(std::function<bool()> isOn) { _isInputOn = std::move(isOn); }
    /// Whether a finger could press the item now. Assistive tools press only what a finger could.
    Q_INVOKABLE bool takesInput(QQuickItem* item) const;

Q_SIGNALS:
    void changed();

private:
    double Scale() const { return _canvas ? _canvas->scale() : 1; }

    QQuickWindow* _window = nullptr;
    QQuickItem* _canvas = nullptr;
    QMarginsF _unsafe;
    std::function<bool()> _isInputOn;
};

}
