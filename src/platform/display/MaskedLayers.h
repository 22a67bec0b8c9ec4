#pragma once

#include "platform/display/DisplayList.h"

#include <QImage>
#include <QRegion>

#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

/// Keeps what shows through each mask as a bitmap, and repaints only what changes in it, so that a mask that moves
/// or grows over content, as a transition's opening circle does, costs little more than one pass over its area.
class MaskedLayers {
public:
    struct Layer {
        std::vector<DisplayList::Item> content; ///< As last painted.
        QRect extent;                           ///< The screen's pixels that the content can touch.
        QImage image;                           ///< Of `extent`.
        QRegion made; ///< The parts of the image that show the content as it is, in the screen's pixels.
    };

    /// The layer of a masked group, with what has changed in its content since taken out of `made`; null when it
    /// would take more memory than is kept for layers.
    Layer* layerFor(const DisplayList::Item& group, std::span<const DisplayList::Item> content, const QRect& viewport);
    /// Forgets the layers of the groups that the list no longer has.
    void keepOnly(const DisplayList& list);
    void clear();
    /// The images of the layers forgotten or made anew since last asked, for the caller to free.
    std::vector<QImage> takeLetGo() { return std::exchange(_letGo, {}); }

private:
    std::unordered_map<quint64, Layer> _layers; ///< By the group's key.
    std::vector<QImage> _letGo;
};
