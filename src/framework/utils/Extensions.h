#pragma once

#include <QRect>
#include <QString>

class QQuickItem;

namespace framework {

/// Stands in a text where a number is put at run time.
inline constexpr QStringView Placeholder = u"@@@";

/// At most `maxLength` units, ending in "..." when cut. Cutting to fewer than 3 throws.
QString Truncate(const QString& input, int maxLength);
QString ReplaceOnce(QString input, QStringView oldValue, const QString& newValue);

/// Where an item is in the window.
QRectF GetWorldRect(const QQuickItem& item);
/// Where an item is in another's coordinates, usually the canvas's.
QRect GetScreenRect(const QQuickItem& item, const QQuickItem& canvas);
/// Truncates each of position and size toward zero.
QRect ToRectInt(const QRectF& rect);
QRect Modified(const QRect& rect, int margin);
QRect Modified(const QRect& rect, int left, int bottom, int right, int top);
/// Not clamped: rectangles that lie apart give a width or height of 0 or less.
QRect Intersection(const QRect& first, const QRect& second);

}
