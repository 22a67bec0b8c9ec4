/*
 * Decides which masked groups have a bitmap and which part of it still holds. Nothing here paints:
 * layerFor() takes changed pixels out of `made`, and filling the gaps and adding them to `made` is
 * left to its caller. Images given up gather in `_letGo` until takeLetGo() hands them over.
 */
#include "platform/display/MaskedLayers.h"

#include "platform/core/Clock.h"

#include <unordered_set>

namespace {

/// All layers together may hold this many screens.
constexpr qint64 SCREENS_KEPT = 2;

} // namespace

MaskedLayers::Layer* MaskedLayers::layerFor(const DisplayList::Item& group, std::span<const DisplayList::Item> content,
                                            const QRect& viewport)
{
    // Measured from the artworks' full bounds, not from the items' areas, so that a mask that
    // grows does not change the extent and cost the layer its image.
    QRect extent;
    for (const DisplayList::Item& item : content) {
        if (item.artwork)
            extent |= pixelArea(item.transform, item.artwork->bounds());
    }
    extent &= viewport;

    // The group's own old layer is not counted, as this one replaces it. With a 1920 by 1080
    // viewport the limit is 4,147,200 pixels, so a third full-screen layer gets null.
    qint64 pixels = qint64{extent.width()} * extent.height();
    for (const auto& [key, other] : _layers)
        pixels += key == group.key ? 0 : qint64{other.extent.width()} * other.extent.height();
    if (extent.isEmpty() || pixels > SCREENS_KEPT * viewport.width() * viewport.height()) {
        if (const auto gone = _layers.find(group.key); gone != _layers.end()) {
            _letGo.push_back(std::move(gone->second.image));
            _layers.erase(gone);
        }
        return nullptr;
    }

    Layer& layer = _layers[group.key];
    std::vector<DisplayList::Item> now(content.begin(), content.end());
    if (layer.extent != extent) {
        // The new image's pixels are not yet set, so `made` has to start empty.
        _letGo.push_back(std::exchange(layer.image, QImage(extent.size(), QImage::Format_ARGB32_Premultiplied)));
        layer.extent = extent;
        layer.made = {};
    } else {
        Damage changed;
        addChanges(changed, layer.content, now, Clock::get().elapsed());
        // The content's areas end at the mask's opening, and so do the changes found: what lies beyond has to be
        // made again once it shows.
        layer.made = (layer.made & group.area) - changed.region();
    }
    layer.content = std::move(now);
    return &layer;
}

void MaskedLayers::keepOnly(const DisplayList& list)
{
    if (_layers.empty())
        return;
    std::unordered_set<quint64> groups;
    for (const DisplayList::Item& item : list.items) {
        if (!item.artwork)
            groups.insert(item.key);
    }
    std::erase_if(_layers, [this, &groups](auto& entry) {
        if (groups.contains(entry.first))
            return false;
        // The image has to be moved out before the entry is erased.
        _letGo.push_back(std::move(entry.second.image));
        return true;
    });
}

void MaskedLayers::clear()
{
    for (auto& [key, layer] : _layers)
        _letGo.push_back(std::move(layer.image));
    _layers.clear();
}
