#include "platform/display/RasterCache.h"

#include <QPainter>

#include <cmath>

namespace {

constexpr int SCREENS_KEPT = 6;
constexpr int LARGEST_IN_SCREENS = 2;
constexpr int BYTES_PER_PIXEL = 4;

/// The next scale up from a ladder with two rungs to each doubling.
double ladderScale(const QTransform& transform)
{
    const double scale =
        std::max({std::hypot(transform.m11(), transform.m12()), std::hypot(transform.m21(), transform.m22()), 1.0 / 8});
    return std::exp2(std::ceil(2 * std::log2(scale) - 0.1) / 2);
}

int quantised(double factor)
{
    constexpr double STEPS = 8192;
    return qRound(std::clamp(factor, -1e5, 1e5) * STEPS);
}

} // namespace

void paintDirectly(QPainter& painter, const DisplayList::Item& item, Artwork::Ink ink)
{
    const QTransform base = painter.worldTransform();
    painter.setOpacity(item.alpha);
    painter.setWorldTransform(item.transform * base);
    item.artwork->paint(painter, ink);
    painter.setWorldTransform(base);
}

void RasterCache::fitTo(QSize screen)
{
    const qint64 pixels = std::max(qint64{screen.width()} * screen.height(), qint64{1280} * 720);
    _maxPixels = LARGEST_IN_SCREENS * pixels;
    _rasters.clear();
    _rasters.setMaxCost(SCREENS_KEPT * pixels * BYTES_PER_PIXEL);
}

void RasterCache::paint(QPainter& painter, const DisplayList::Item& item)
{
    const QTransform& place = item.transform;
    const double rung = ladderScale(place);
    // A drawing made in code gets a bitmap only while it is translucent, so that its shapes fade as one, and a fade
    // does not paint it afresh on every frame. The bitmap keeps the fraction of a pixel at which it stands.
    const bool isDrawing = !item.artwork->isWorthCaching();
    if (isDrawing && (item.alpha == 1 || item.artwork->isRectangle())) {
        paintDirectly(painter, item, Artwork::Ink::Colour);
        return;
    }
    QPoint offset(qRound(place.dx()), qRound(place.dy()));
    QTransform shape = item.isInMotion ? QTransform::fromScale(rung, rung)
                                       : QTransform(place.m11(), place.m12(), place.m21(), place.m22(), 0, 0);
    if (isDrawing) {
        offset = QPoint(qFloor(place.dx()), qFloor(place.dy()));
        shape = QTransform(place.m11(), place.m12(), place.m21(), place.m22(), place.dx() - offset.x(),
                           place.dy() - offset.y());
    }
    const Raster* raster = rasterOf(*item.artwork, shape);
    if (!raster) {
        paintDirectly(painter, item, Artwork::Ink::Colour);
        return;
    }

    painter.setOpacity(item.alpha);
    if (item.isInMotion) {
        const QTransform base = painter.worldTransform();
        painter.setWorldTransform(shape.inverted() * place * base);
        painter.setRenderHint(QPainter::Antialiasing, false); // The bitmap's edge is transparent anyway.
        painter.drawImage(raster->origin, raster->image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setWorldTransform(base);
    } else {
        painter.drawImage(raster->origin + offset, raster->image);
    }
}

const RasterCache::Raster* RasterCache::rasterOf(const Artwork& artwork, const QTransform& shape)
{
    const Key key{artwork.id(),
                  {quantised(shape.m11()), quantised(shape.m12()), quantised(shape.m21()), quantised(shape.m22()),
                   quantised(shape.dx()), quantised(shape.dy())}};
    if (const Raster* known = _rasters.object(key))
        return known;

    const QRect area = pixelArea(shape, artwork.bounds());
    if (area.isEmpty() || qint64{area.width()} * area.height() > _maxPixels)
        return nullptr;

    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.setWorldTransform(shape * QTransform::fromTranslate(-area.x(), -area.y()));
        artwork.paint(painter, Artwork::Ink::Colour);
    }
    const qsizetype cost = image.sizeInBytes();
    _rasters.insert(key, new Raster{std::move(image), area.topLeft()}, cost);
    return _rasters.object(key);
}
