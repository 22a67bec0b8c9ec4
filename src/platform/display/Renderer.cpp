#include "platform/display/Renderer.h"

#include "platform/core/Clock.h"

#include <QPainter>

#include <algorithm>
#include <span>

namespace {

using Item = DisplayList::Item;
using Items = std::span<const Item>;

constexpr auto SMOOTH = QPainter::Antialiasing | QPainter::SmoothPixmapTransform;

/// The whole pixels that a rectangle covers for certain, wherever snapping puts it.
QRect innerPixels(const QRectF& rect)
{
    return {QPoint(qCeil(rect.left()), qCeil(rect.top())), QPoint(qFloor(rect.right()) - 1, qFloor(rect.bottom()) - 1)};
}

/// Paints one rectangle of a display list.
class Pass {
public:
    /// Without a cache, every item is painted from its artwork.
    struct Caches {
        RasterCache* rasters = nullptr;
        MaskedLayers* layers = nullptr;
        QRect viewport;
    };

    Pass(QPainter& painter, const QRect& area, const Caches& caches) : _painter(painter), _area(area), _caches(caches)
    {}

    void paint(Items items) { paintFrom(items, lowestVisible(items)); }

    /// Paints all of the area. Of the lowest `held` items, what `under` holds is copied from it instead; what it
    /// lacks of the area is painted into it first, and added to `made`.
    void paintScreen(Items items, QImage* under, QRegion* made, size_t held)
    {
        const size_t lowest = lowestVisible(items);
        if (under && held > lowest) {
            const QRegion missing = (_painter.hasClipping() ? _painter.clipRegion() & _area : QRegion(_area)) - *made;
            if (!missing.isEmpty()) {
                QPainter painter(under);
                painter.setClipRegion(missing);
                Pass pass(painter, missing.boundingRect(), _caches);
                const Items still = items.first(held);
                if (!pass.covers(still[pass.lowestVisible(still)]))
                    painter.fillRect(missing.boundingRect(), Qt::black);
                pass.paint(still);
                // What was painted from a rough stand-in is painted again once its bitmap is ready.
                *made += missing - (_caches.rasters ? _caches.rasters->roughAreas() : QRegion());
            }
            _painter.save();
            _painter.setCompositionMode(QPainter::CompositionMode_Source);
            _painter.drawImage(_area.topLeft(), *under, _area);
            _painter.restore();
            paintFrom(items, held);
            return;
        }
        if (items.empty() || !covers(items[lowest]))
            _painter.fillRect(_area, Qt::black);
        paintFrom(items, lowest);
    }

    /// The number of items at the bottom of the list that are unchanged, whole masked groups only.
    static size_t stillItems(Items items)
    {
        size_t still = 0;
        while (still < items.size()) {
            const Items entry = items.subspan(still, lengthOf(items[still]));
            if (!std::ranges::all_of(entry, [](const Item& item) { return !item.artwork || item.isUnchanged; }))
                break;
            still += entry.size();
        }
        return still;
    }

private:
    static size_t lengthOf(const Item& item) { return 1 + item.maskItems + item.contentItems; }

    void paintFrom(Items items, size_t first)
    {
        _painter.save();
        _painter.setRenderHints(SMOOTH);
        _painter.setClipRect(_area, Qt::IntersectClip);
        for (size_t i = first; i < items.size(); i += lengthOf(items[i])) {
            const Item& item = items[i];
            if (!item.area.intersects(_area))
                continue;
            if (!item.artwork)
                paintMasked(item, items.subspan(i + 1, item.maskItems),
                            items.subspan(i + 1 + item.maskItems, item.contentItems), item.area & _area);
            else if (_caches.rasters)
                _caches.rasters->paint(_painter, item);
            else
                paintDirectly(_painter, item, Artwork::Ink::Colour);
        }
        _painter.restore();
    }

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

    void paintMasked(const Item& group, Items mask, Items content, const QRect& area)
    {
        if (mask.size() == 1 && mask[0].artwork->isRectangle() && !mask[0].transform.isRotating()) {
            const QRectF opening = mask[0].transform.mapRect(mask[0].artwork->bounds()) & QRectF(area);
            Pass(_painter, opening.toRect() & area, _caches).paint(content);
            return;
        }

        MaskedLayers::Layer* kept =
            _caches.layers ? _caches.layers->layerFor(group, content, _caches.viewport) : nullptr;
        if (!kept) {
            const QImage shown = layer(area, [&](QPainter& painter) { Pass(painter, area, _caches).paint(content); });
            paintThrough(mask, shown, area.topLeft(), area);
            return;
        }

        const QRegion missing = QRegion(area & kept->extent) - kept->made;
        if (!missing.isEmpty()) {
            QPainter painter(&kept->image);
            painter.translate(-kept->extent.topLeft());
            painter.setClipRegion(missing);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.fillRect(missing.boundingRect(), Qt::transparent);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            Pass(painter, missing.boundingRect(), _caches).paint(content);
            // What was painted from a rough stand-in is painted again once its bitmap is ready.
            kept->made += missing - (_caches.rasters ? _caches.rasters->roughAreas() : QRegion());
        }
        paintThrough(mask, kept->image, kept->extent.topLeft(), area & kept->extent);
    }

    /// Paints `shown`, which stands at `origin`, where the mask lets it through.
    void paintThrough(Items mask, const QImage& shown, QPoint origin, const QRect& area)
    {
        if (area.isEmpty())
            return;
        // A mask of one plain shape is filled with what shows through it, in one pass.
        if (const auto outline = mask.size() == 1 ? mask[0].artwork->outline() : std::nullopt) {
            QBrush brush(shown);
            brush.setTransform(QTransform::fromTranslate(origin.x(), origin.y()) * mask[0].transform.inverted());
            _painter.save();
            _painter.setClipRect(area, Qt::IntersectClip);
            _painter.setOpacity(1);
            _painter.setWorldTransform(mask[0].transform * _painter.worldTransform());
            _painter.fillPath(*outline, brush);
            _painter.restore();
            return;
        }

        const QImage stencil = layer(area, [&](QPainter& painter) {
            painter.setClipRect(area);
            for (const Item& item : mask)
                paintDirectly(painter, item, Artwork::Ink::Stencil);
        });
        const QImage masked = layer(area, [&](QPainter& painter) {
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(area.topLeft(), shown, area.translated(-origin));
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
    Caches _caches;
};

} // namespace

QRegion Renderer::update(const Node& root, QSize screen)
{
    const QRect viewport({}, screen);
    Damage damage;
    if (std::exchange(_screen, screen) != screen) {
        _cache.fitTo(screen);
        _layers.clear();
        _underlay.reset();
        _spareImage = {};
        _list = {};
        damage.add(viewport);
    }

    for (const QRect& rough : _cache.roughAreas())
        damage.add(rough & viewport);

    const DisplayList before = std::exchange(_list, DisplayList(root, {}, viewport));
    addChanges(damage, before.items, _list.items, Clock::get().elapsed());
    _layers.keepOnly(_list);
    noteStillItems(damage.region());

    // New art is best shown whole a little later than first rough and then again sharp, which costs two pictures.
    constexpr auto LONGEST_WAIT = 3 * Clock::TICK;
    if (_cache.prepare(_list.items)) {
        if (!_waitingSince.isValid())
            _waitingSince.start();
        if (std::chrono::nanoseconds(_waitingSince.nsecsElapsed()) < LONGEST_WAIT) {
            _heldBack += damage.region();
            return {};
        }
    }
    _waitingSince.invalidate();
    return damage.region() + std::exchange(_heldBack, {});
}

void Renderer::paint(QPainter& painter, const QRegion& region)
{
    _cache.startFrame();
    const Pass::Caches caches{&_cache, &_layers, QRect({}, _screen)};
    QImage* under = _underlay ? &_underlay->image : nullptr;
    QRegion* made = _underlay ? &_underlay->made : nullptr;
    const size_t held = _underlay ? _underlay->items.size() : 0;

    // Each pass paints every item that it touches; a drawing that takes long to lay out, such as a stroked
    // outline, costs as much for a sliver as for the whole. So many small areas are painted in one pass, within
    // them all.
    constexpr int MOST_SEPARATE_PASSES = 4;
    if (region.rectCount() > MOST_SEPARATE_PASSES) {
        painter.save();
        painter.setClipRegion(region, Qt::IntersectClip);
        Pass(painter, region.boundingRect(), caches).paintScreen(_list.items, under, made, held);
        painter.restore();
        return;
    }
    for (const QRect& area : region)
        Pass(painter, area, caches).paintScreen(_list.items, under, made, held);
}

void Renderer::noteStillItems(const QRegion& damage)
{
    const size_t still = Pass::stillItems(_list.items);
    const auto isHeld = [&] {
        const std::vector<Underlay::Entry>& held = _underlay->items;
        return held.size() <= still && std::ranges::equal(held, std::span(_list.items).first(held.size()),
                                                          [](const Underlay::Entry& entry, const Item& item) {
                                                              return entry.key == item.key &&
                                                                     entry.artworkId == item.artworkId;
                                                          });
    };
    if (_underlay && !isHeld())
        _spareImage = std::exchange(_underlay, std::nullopt)->image;

    // Only art that has stood still for two pictures in a row, under changes that cover much of the screen, is
    // worth a bitmap of the whole screen.
    constexpr size_t FEWEST_HELD = 2;
    qint64 changed = 0;
    for (const QRect& area : damage)
        changed += qint64{area.width()} * area.height();
    const bool repaintsMuch = 4 * changed >= qint64{_screen.width()} * _screen.height();
    const bool isWorth = repaintsMuch && still >= FEWEST_HELD && still == _stillBefore;
    _stillBefore = repaintsMuch ? still : 0;
    if (!isWorth || (_underlay && _underlay->items.size() >= still))
        return;
    // A bitmap is reused: a fresh one costs a fault for each page of memory that it touches.
    QImage image = std::exchange(_spareImage, {});
    if (_underlay)
        image = std::exchange(_underlay, std::nullopt)->image;
    if (image.size() != _screen)
        image = QImage(_screen, QImage::Format_ARGB32_Premultiplied);
    Underlay made{{}, std::move(image), {}};
    if (made.image.isNull())
        return;
    for (const Item& item : std::span(_list.items).first(still))
        made.items.push_back({item.key, item.artworkId});
    _underlay = std::move(made);
}

bool Renderer::hasMotion() const
{
    return std::ranges::any_of(_list.items, &Item::isInMotion);
}

void Renderer::paintOnce(const DisplayList& list, QImage& image)
{
    QPainter painter(&image);
    Pass(painter, image.rect(), {}).paint(list.items);
}
