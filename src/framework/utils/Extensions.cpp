/*
 * Small helpers for cutting and filling texts and for measuring items and integer rectangles. Item
 * rectangles are mapped to the window or to another item, and the latter are then truncated to
 * whole numbers.
 */
#include "framework/utils/Extensions.h"

#include <QQuickItem>

#include <stdexcept>

namespace framework {

QString Truncate(const QString& input, int maxLength)
{
    const QString ellipsis = "...";
    if (input.isEmpty() || input.size() <= maxLength)
        return input;
    // Checked only once a cut is needed, so "ab" with a limit of 2 comes back whole.
    if (maxLength < ellipsis.size())
        throw std::invalid_argument("A text cannot be cut to fewer than 3 units");
    // "abcdefgh" with a limit of 5 becomes "ab...".
    return input.left(maxLength - ellipsis.size()) + ellipsis;
}

QString ReplaceOnce(QString input, QStringView oldValue, const QString& newValue)
{
    if (const auto position = input.indexOf(oldValue); position >= 0 && !input.isEmpty())
        input.replace(position, oldValue.size(), newValue);
    return input;
}

QRectF GetWorldRect(const QQuickItem& item)
{
    return item.mapRectToScene({{}, item.size()});
}

QRect GetScreenRect(const QQuickItem& item, const QQuickItem& canvas)
{
    return ToRectInt(item.mapRectToItem(&canvas, {{}, item.size()}));
}

QRect ToRectInt(const QRectF& rect)
{
    return {static_cast<int>(rect.x()), static_cast<int>(rect.y()), static_cast<int>(rect.width()),
            static_cast<int>(rect.height())};
}

QRect Modified(const QRect& rect, int margin)
{
    return Modified(rect, margin, margin, margin, margin);
}

QRect Modified(const QRect& rect, int left, int bottom, int right, int top)
{
    // Positive margins grow the rectangle and y runs downward, so the top is subtracted: 20 by 20
    // at (10, 10) with margins of 5 becomes 30 by 30 at (5, 5).
    return rect.adjusted(-left, -top, right, bottom);
}

QRect Intersection(const QRect& first, const QRect& second)
{
    // QRect's right edge is inclusive: spans 0 to 9 and 20 to 29 give left 20 and right 9, a width
    // of -10.
    return {QPoint(std::max(first.left(), second.left()), std::max(first.top(), second.top())),
            QPoint(std::min(first.right(), second.right()), std::min(first.bottom(), second.bottom()))};
}

}
