#pragma once

#include "platform/display/DisplayList.h"

#include <QCache>
#include <QImage>

#include <array>

/// Paints items from bitmaps of their artworks, dropping the bitmaps used longest ago when memory runs short.
/// An item at rest gets a bitmap that fits the screen pixel for pixel. One in motion would need a new
/// bitmap for every frame, so it shares an upright one of about its size, which is stretched and turned.
/// A drawing made in code is painted afresh, unless it is translucent.
class RasterCache {
public:
    /// Sizes the cache for a screen of that many pixels, and empties it.
    void fitTo(QSize screen);

    /// `painter` stands in pixel coordinates and is left so.
    void paint(QPainter& painter, const DisplayList::Item& item);

private:
    struct Key {
        quint64 artworkId;
        std::array<int, 6> matrix;

        bool operator==(const Key&) const = default;
        friend size_t qHash(const Key& key, size_t seed)
        {
            return qHashRange(key.matrix.begin(), key.matrix.end(), seed ^ key.artworkId);
        }
    };
    struct Raster {
        QImage image;
        QPoint origin;
    };

    /// Null when the bitmap would be too large to keep.
    const Raster* rasterOf(const Artwork& artwork, const QTransform& shape);

    QCache<Key, Raster> _rasters;
    qint64 _maxPixels = 0;
};

/// Paints an item straight from its artwork.
void paintDirectly(QPainter& painter, const DisplayList::Item& item, Artwork::Ink ink);
