#pragma once

#include "platform/core/Ref.h"
#include "platform/display/Artwork.h"

#include <QRect>
#include <QRegion>
#include <QTransform>

#include <chrono>
#include <span>
#include <vector>

class Node;

/// A display tree flattened into what has to be painted, bottom first, in pixels.
class DisplayList {
public:
    /// An artwork in its place. An item without one opens a masked group:
    /// the next `maskItems` items are the mask and the `contentItems` after those show through it.
    struct Item {
        quint64 key = 0; ///< The same from one list to the next.
        Ref<const Artwork> artwork;
        quint64 artworkId = 0;
        QTransform transform;
        double alpha = 1;
        quint64 masks = 0; ///< Sums up the masks that it lies in or belongs to.
        QRect area;        ///< The pixels that it can touch.
        int maskItems = 0;
        int contentItems = 0;

        /// While an item is being scaled or turned it is painted the quick way; see RasterCache.
        bool isInMotion = false;
        std::chrono::microseconds movedAt{0};
        bool isUnchanged = false;               ///< Painted just so, in the same order, in the list before.
        std::chrono::microseconds changedAt{0}; ///< When it came, or last got another artwork.
        /// It has got another artwork soon after the one before, as a video's frames do.
        bool changesOften = false;
    };

    DisplayList() = default;
    /// `transform` stands in for the root's own pose.
    DisplayList(const Node& root, const QTransform& transform, const QRect& viewport);

    std::vector<Item> items;

private:
    struct Context {
        QTransform transform;
        double alpha;
        QRect clip;
        quint64 masks;
        bool isStencil;
    };

    void addNode(const Node& node, const Context& context);
    void addMasked(const Node& node, const Context& context);
    void addContents(const Node& node, const Context& context);
    void addArtwork(Ref<const Artwork> artwork, quint64 key, const Context& context);
};

/// The pixels that a shape within `bounds` can touch, allowing for smoothing and snapping.
QRect pixelArea(const QTransform& transform, const QRectF& bounds);

/// Collects changed areas into a few rectangles: painting many slivers costs more than a little too much.
class Damage {
public:
    void add(QRect area);
    QRegion region() const;

private:
    std::vector<QRect> _areas;
};

/// Adds the pixels in which `now` differs from `before`: what came, went, changed or moved, or moved in the order.
/// Along the way each item of `now` learns whether it is unchanged, whether it is in motion and whether its artwork
/// changes often, at the time `time`.
void addChanges(Damage& damage, std::span<const DisplayList::Item> before, std::span<DisplayList::Item> now,
                std::chrono::microseconds time);
