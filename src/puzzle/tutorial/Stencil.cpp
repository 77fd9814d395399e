/*
 * Fills the item with one colour, then clears each hole back to transparency; a change to either
 * property schedules a repaint.
 */
#include "puzzle/tutorial/Stencil.h"

#include <QPainter>

namespace puzzle {

Stencil::Stencil(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    connect(this, &Stencil::changed, this, [this] { update(); });
}

void Stencil::paint(QPainter* painter)
{
    painter->fillRect(boundingRect(), _color);
    painter->setCompositionMode(QPainter::CompositionMode_Clear);
    // Holes grow outwards to whole pixels: (0.5, 0.5, 1, 1) clears 2 by 2.
    for (const auto& hole : std::as_const(_holes))
        painter->fillRect(hole.toRectF().toAlignedRect(), Qt::black);
}

}
