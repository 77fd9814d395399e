#pragma once

#include <QQuickPaintedItem>
#include <QVariantList>

namespace puzzle {

/// A sheet of one colour with rectangular holes. Painted, since the software backend has no shaders.
class Stencil : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER _color NOTIFY changed)
    Q_PROPERTY(QVariantList holes MEMBER _holes NOTIFY changed)

public:
    explicit Stencil(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void changed();

private:
    QColor _color;
    QVariantList _holes;
};

}
