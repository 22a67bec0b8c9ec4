#include "platform/display/Renderer.h"

#include "platform/core/Clock.h"

#include <QPainter>

#include <algorithm>
#include <span>
#include <unordered_map>

namespace {

using Item = DisplayList::Item;
using Items = std::span<const Item>;

constexpr auto SETTLING_TIME = 150ms;
constexpr auto SMOOTH = QPainter::Antialiasing | QPainter::SmoothPixmapTransform;

/// Collects changed areas into a few rectangles: painting many slivers costs more than a little too much.
class Damage {
public:
    void add(QRect area)
    {
        if (area.isEmpty())
            return;
        const auto touches = [&area](const QRect& other) { return other.intersects(area); };
        for (auto hit = std::ranges::find_if(_areas, touches); hit != _areas.end();
             hit = std::ranges::find_if(_areas, touches)) {
            area |= *hit;
            _areas.erase(hit);
        }
        _areas.push_back(area);
    }

    QRegion region() const
    {
        constexpr int MOST_RECTANGLES = 48;
        QRegion region;
        for (const QRect& area : _areas)
            region += area;
        return region.rectCount() > MOST_RECTANGLES ? region.boundingRect() : region;
    }

private:
    std::vector<QRect> _areas;
};

bool hasSameShape(const QTransform& a, const QTransform& b)
{
    return a.m11() == b.m11() && a.m12() == b.m12() && a.m21() == b.m21() && a.m22() == b.m22();
}

void trackMotion(Item& item, const Item& before, Clock::Time now)
{
    const bool moved = !hasSameShape(item.transform, before.transform);
    item.movedAt = moved ? now : before.movedAt;
    item.isInMotion = moved || (before.isInMotion && now - item.movedAt < SETTLING_TIME);
}

void addDifference(Damage& damage, const Item& item, const Item& before, bool isReordered)
{
    const bool standsStill = !isReordered && item.transform == before.transform && item.alpha == before.alpha &&
                             item.masks == before.masks && item.isInMotion == before.isInMotion;
    if (standsStill && item.artworkId == before.artworkId)
        return;
    if (const auto growth = standsStill ? item.artwork->growthSince(before.artworkId) : std::nullopt) {
        damage.add(pixelArea(item.transform, *growth) & item.area);
    } else {
        damage.add(before.area);
        damage.add(item.area);
    }
}

/// The whole pixels that a rectangle covers for certain, wherever snapping puts it.
QRect innerPixels(const QRectF& rect)
{
    return {QPoint(qCeil(rect.left()), qCeil(rect.top())), QPoint(qFloor(rect.right()) - 1, qFloor(rect.bottom()) - 1)};
}

/// Paints one rectangle of a display list.
class Pass {
public:
    Pass(QPainter& painter, const QRect& area, RasterCache* cache) : _painter(painter), _area(area), _cache(cache) {}

    void paint(Items items)
    {
        _painter.save();
        _painter.setRenderHints(SMOOTH);
        _painter.setClipRect(_area, Qt::IntersectClip);
        for (size_t i = lowestVisible(items); i < items.size(); i += lengthOf(items[i])) {
            const Item& item = items[i];
            if (!item.area.intersects(_area))
                continue;
            if (!item.artwork)
                paintMasked(items.subspan(i + 1, item.maskItems),
                            items.subspan(i + 1 + item.maskItems, item.contentItems), item.area & _area);
            else if (_cache)
                _cache->paint(_painter, item);
            else
                paintDirectly(_painter, item, Artwork::Ink::Colour);
        }
        _painter.restore();
    }

    bool isCoveredBy(Items items) const { return !items.empty() && covers(items[lowestVisible(items)]); }

private:
    static size_t lengthOf(const Item& item) { return 1 + item.maskItems + item.contentItems; }

    bool covers(const Item& item) const
    {
        return item.artwork && item.alpha == 1 && !item.isInMotion && !item.transform.isRotating() &&
               item.area.contains(_area) &&
               innerPixels(item.transform.mapRect(item.artwork->opaqueArea())).contains(_area);
    }

    size_t lowestVisible(Items items) const
    {
        size_t lowest = 0;
        for (size_t i = 0; i < items.size(); i += lengthOf(items[i])) {
            if (covers(items[i]))
                lowest = i;
        }
        return lowest;
    }

    void paintMasked(Items mask, Items content, const QRect& area)
    {
        if (mask.size() == 1 && mask[0].artwork->isRectangle() && !mask[0].transform.isRotating()) {
            const QRectF opening = mask[0].transform.mapRect(mask[0].artwork->bounds()) & QRectF(area);
            Pass(_painter, opening.toRect() & area, _cache).paint(content);
            return;
        }

        const QImage stencil = layer(area, [&](QPainter& painter) {
            painter.setClipRect(area);
            for (const Item& item : mask)
                paintDirectly(painter, item, Artwork::Ink::Stencil);
        });
        const QImage masked = layer(area, [&](QPainter& painter) {
            Pass(painter, area, _cache).paint(content);
            painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            painter.drawImage(area.topLeft(), stencil);
        });
        _painter.setOpacity(1);
        _painter.drawImage(area.topLeft(), masked);
    }

    static QImage layer(const QRect& area, const std::function<void(QPainter&)>& paint)
    {
        QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHints(SMOOTH);
        painter.translate(-area.topLeft());
        paint(painter);
        return image;
    }

    QPainter& _painter;
    QRect _area;
    RasterCache* _cache;
};

} // namespace

QRegion Renderer::update(const Node& root, QSize screen)
{
    const QRect viewport({}, screen);
    Damage damage;
    if (std::exchange(_screen, screen) != screen) {
        _cache.fitTo(screen);
        _list = {};
        damage.add(viewport);
    }

    for (const QRect& rough : _cache.roughAreas())
        damage.add(rough & viewport);

    const DisplayList before = std::exchange(_list, DisplayList(root, {}, viewport));
    std::unordered_multimap<quint64, const Item*> unmatched; // A mask that serves twice has its key twice.
    for (const Item& item : before.items) {
        if (item.artwork)
            unmatched.emplace(item.key, &item);
    }

    const Clock::Time now = Clock::get().elapsed();
    const Item* highest = before.items.data();
    for (Item& item : _list.items) {
        if (!item.artwork)
            continue;
        const auto match = unmatched.find(item.key);
        if (match == unmatched.end()) {
            damage.add(item.area);
            continue;
        }
        const Item* earlier = unmatched.extract(match).mapped();
        if (item.artwork->isWorthCaching())
            trackMotion(item, *earlier, now);
        addDifference(damage, item, *earlier, earlier < highest);
        highest = std::max(highest, earlier);
    }
    for (const auto& [key, gone] : unmatched)
        damage.add(gone->area);
    return damage.region();
}

void Renderer::paint(QPainter& painter, const QRegion& region)
{
    _cache.startFrame();
    // Each pass paints every item that it touches; a drawing that takes long to lay out, such as a stroked
    // outline, costs as much for a sliver as for the whole. So many small areas are painted in one pass, within
    // them all.
    constexpr int MOST_SEPARATE_PASSES = 4;
    if (region.rectCount() > MOST_SEPARATE_PASSES) {
        painter.save();
        painter.setClipRegion(region, Qt::IntersectClip);
        Pass pass(painter, region.boundingRect(), &_cache);
        if (!pass.isCoveredBy(_list.items))
            painter.fillRect(region.boundingRect(), Qt::black);
        pass.paint(_list.items);
        painter.restore();
        return;
    }
    for (const QRect& area : region) {
        Pass pass(painter, area, &_cache);
        if (!pass.isCoveredBy(_list.items))
            painter.fillRect(area, Qt::black);
        pass.paint(_list.items);
    }
}

bool Renderer::hasMotion() const
{
    return std::ranges::any_of(_list.items, &Item::isInMotion);
}

void Renderer::paintOnce(const DisplayList& list, QImage& image)
{
    QPainter painter(&image);
    Pass(painter, image.rect(), nullptr).paint(list.items);
}
