/*
 * Turns an art id into an image: recall by size and id, else render the SVG, tint it, drop a
 * needless alpha channel and keep a copy. Requests may come from several threads, so the cache is
 * touched only under its mutex, while drawing uses local objects alone.
 */
#include "framework/stage/ArtProvider.h"

#include "platform/Assets.h"

#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>

namespace framework {

namespace {

// 12,582,912 bytes. A 1080 by 1920 picture at 4 bytes a pixel takes 8,294,400, so one fits but not
// two.
constexpr qsizetype RecentBytes = 12 << 20;

/// Keeps the picture's proportions and covers the request, so that it is sharp whether fitted or cropped.
QSize RasterSize(QSize natural, QSize requested)
{
    constexpr QSize Largest(4096, 4096);
    if (requested.width() <= 0 && requested.height() <= 0)
        return natural;
    // A side left at 0 becomes 1 and the other decides: a 200 by 100 picture asked for at 400 by 0
    // is drawn at 400 by 200.
    const auto size = natural.scaled(requested.expandedTo({1, 1}), Qt::KeepAspectRatioByExpanding);
    return size.boundedTo(Largest) == size ? size : size.scaled(Largest, Qt::KeepAspectRatio);
}

bool IsOpaque(const QImage& image)
{
    // The pixels can be read as one run because 32-bit rows have no padding. The image must be in
    // a 32-bit format.
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
    return std::all_of(pixels, pixels + static_cast<qsizetype>(image.width()) * image.height(),
                       [](QRgb pixel) { return qAlpha(pixel) == 255; });
}

QImage Draw(const QString& id, QSize requestedSize)
{
    const auto parts = id.split("?tint=");
    const auto path = platform::assets::ResourcePath("art/" + parts.first().toStdString() + ".svg");
    if (path.empty())
        return {};

    QSvgRenderer picture(QString::fromStdString(path));
    QImage image(RasterSize(picture.defaultSize(), requestedSize), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    picture.render(&painter);
    if (parts.size() > 1) {
        // SourceIn keeps the alpha already drawn and replaces only the colour, so the tint follows
        // the picture's shape.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), QColor("#" + parts.last()));
    }
    // The painter must let go of the image before its format is changed.
    painter.end();
    // Without an alpha channel it needs no blending, and what lies under it is not drawn.
    if (IsOpaque(image))
        image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

}

ArtProvider::ArtProvider() : QQuickImageProvider(Image), _recent(RecentBytes) {}

QImage ArtProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    const auto key = QString("%1x%2 %3").arg(requestedSize.width()).arg(requestedSize.height()).arg(id);
    auto image = Recall(key);
    if (image.isNull()) {
        // Drawn unlocked, or the main thread would wait for every asynchronous picture.
        image = Draw(id, requestedSize);
        const std::scoped_lock lock(_recentMutex);
        // The cache owns the new QImage and deletes it at once if it exceeds the limit; the
        // returned copy shares the pixels and stays valid.
        _recent.insert(key, new QImage(image), image.sizeInBytes());
    }
    if (size)
        *size = image.size();
    return image;
}

QImage ArtProvider::Recall(const QString& key)
{
    // Copied under the lock, since an insert from another thread may delete the kept object.
    const std::scoped_lock lock(_recentMutex);
    const auto* kept = _recent.object(key);
    return kept ? *kept : QImage();
}

}
