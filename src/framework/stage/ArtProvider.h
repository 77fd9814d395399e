#pragma once

#include <QQuickImageProvider>

namespace framework {

/// Rasterises "image://art/<path under content/art>[?tint=rrggbb]" at the size asked for.
class ArtProvider final : public QQuickImageProvider {
public:
    ArtProvider() : QQuickImageProvider(Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

}
