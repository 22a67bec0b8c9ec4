#pragma once

#include "platform/core/Team.h"
#include "platform/display/MaskedLayers.h"
#include "platform/display/RasterCache.h"

#include <QElapsedTimer>
#include <QImage>
#include <QRegion>

#include <optional>
#include <span>
#include <vector>

/// Keeps a screen in step with a display tree by repainting only what has changed.
class Renderer {
public:
    Renderer();
    /// Looks at the tree again and returns the pixels that now differ.
    QRegion update(const Node& root, QSize screen);

    /// Paints part of the screen as of the last update().
    void paint(QPainter& painter, const QRegion& region);

    /// Whether something is still painted the quick way; a later update() makes it sharp.
    bool hasMotion() const;

    /// Makes at most this much of new bitmaps in each paint(); see RasterCache. No limit, the default, paints
    /// every frame sharp.
    void limitTimePerFrame(std::optional<std::chrono::microseconds> limit) { _cache.limitTimePerFrame(limit); }
    /// Whether the last paint() left areas rough, which the next update() and paint() make sharp.
    bool isRough() const { return !_cache.roughAreas().isEmpty(); }
    /// Whether the last update() held back its changes while new art is made on other threads; a later update()
    /// shows them, when the art is ready or after a short while.
    bool isWaiting() const { return _waitingSince.isValid(); }
    /// Gives the other threads at most `time` to make new art.
    void waitForWork(std::chrono::milliseconds time) { _cache.waitForWork(time); }

    /// Paints a list over an image, without any cache.
    static void paintOnce(const DisplayList& list, QImage& image);

private:
    /// The still items at the bottom of the list, painted together into a bitmap of the screen as pictures need
    /// them, so that a picture that repaints much of the screen copies them instead of blending each again.
    struct Underlay {
        struct Entry {
            quint64 key;
            quint64 artworkId;
        };
        std::vector<Entry> items; ///< Bottom first.
        QImage image;
        QRegion made;            ///< The parts of the image that have been painted.
        bool hasChanged = false; ///< Some of its items changed in the last picture.
    };

    /// Drops the underlay if its items have changed, unless a few changed once and in place, and begins one where
    /// that is worth it. `before` is the list of the picture before.
    void noteStillItems(const QRegion& damage, std::span<const DisplayList::Item> before);
    /// Whether the underlay can be kept over the changes among its items in this picture; if so, it is to be painted
    /// again where they were and are.
    bool repaintChangesOnce(std::span<const DisplayList::Item> before);
    /// The image that the painter paints on, if it can be painted in bands of rows on several threads.
    static QImage* bandTarget(QPainter& painter);

    DisplayList _list;
    RasterCache _cache;
    MaskedLayers _layers;
    QSize _screen;
    QElapsedTimer _waitingSince;
    QRegion _heldBack;
    std::optional<Underlay> _underlay;
    Team _bandHelpers;
    QImage _spareImage;      ///< Of an underlay that has been let go.
    size_t _stillBefore = 0; ///< The number of still items at the bottom in the last update() that repainted much.
};
