#pragma once

#include <QCache>
#include <QQuickImageProvider>

#include <mutex>

namespace framework {

/// Rasterises "image://art/<path under content/art>[?tint=rrggbb]" at the size asked for.
class ArtProvider final : public QQuickImageProvider {
public:
    ArtProvider();

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    QImage Recall(const QString& key);

    /// Qt keeps too little of what is off screen to spare the next screen from drawing its backdrop again.
    QCache<QString, QImage> _recent;
    /// Asynchronous pictures are requested from Qt's loading thread.
    std::mutex _recentMutex;
};

}
