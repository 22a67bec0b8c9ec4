#include "platform/display/Renderer.h"

#include "platform/core/Clock.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <functional>
#include <optional>
#include <span>

namespace {

using Item = DisplayList::Item;
using Items = std::span<const Item>;

constexpr auto SMOOTH = QPainter::Antialiasing | QPainter::SmoothPixmapTransform;
/// Areas of a sixteenth of a full-HD screen and more are painted in bands, each of some rows at least.
constexpr qint64 BAND_WORTHY_PIXELS = 1920 * 1080 / 16;
constexpr int FEWEST_BAND_ROWS = 64;
constexpr int MOST_BANDS = 12;
constexpr int PIECES_PER_BAND = 2;
constexpr int FEWEST_PIECE_ROWS = 16;

bool isBandWorthy(const QRegion& region)
{
    qint64 pixels = 0;
    for (const QRect& area : region)
        pixels += qint64{area.width()} * area.height();
    return pixels >= BAND_WORTHY_PIXELS;
}

/// The whole pixels that a rectangle covers for certain, wherever snapping puts it.
QRect innerPixels(const QRectF& rect)
{
    return {QPoint(qCeil(rect.left()), qCeil(rect.top())), QPoint(qFloor(rect.right()) - 1, qFloor(rect.bottom()) - 1)};
}

/// A part of a picture as decided on the painting thread, to be painted in bands on several threads.
struct Step {
    enum class Kind { Item, Black, Clear, Copy, Through, Image, Here };
    Kind kind = Kind::Item;
    QRect clip;
    const Item* item = nullptr;
    RasterCache::Drawn drawn;
    std::vector<Ref<const Artwork>> copies; ///< Of an artwork painted as it is, one for each band.
    const QImage* image = nullptr;          ///< Copied over the clip.
    QImage shown;                           ///< What shows through a mask, or what a mask lets through.
    const QImage* layer = nullptr;          ///< What shows through, if it is a kept layer.
    QPoint origin;                          ///< Of `shown`, in the screen's pixels.
    std::vector<QPainterPath> outlines;     ///< Of the mask `item`, one for each band.
    std::function<void(QPainter&)> paint;   ///< For what only the painting thread can paint.
};
using Steps = std::vector<Step>;

void paintInBands(QPainter& painter, QImage& target, QPoint origin, const QRegion& region, const Steps& steps,
                  int bands, Team& helpers);

/// Paints one rectangle of a display list, or notes the steps to paint it with.
class Pass {
public:
    /// Without a cache, every item is painted from its artwork.
    struct Caches {
        RasterCache* rasters = nullptr;
        MaskedLayers* layers = nullptr;
        QRect viewport;
        Team* helpers = nullptr; ///< For painting in bands.
    };

    Pass(QPainter& painter, const QRect& area, const Caches& caches, Steps* steps = nullptr, int bands = 0)
        : _painter(painter), _area(area), _caches(caches), _steps(steps), _bands(bands)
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
                const QRect bounds = missing.boundingRect();
                const Items still = items.first(held);
                // In a picture painted in bands, a large part of it is painted in bands too.
                const bool isInBands = _steps && _caches.helpers && isBandWorthy(missing);
                Steps steps;
                Pass pass(painter, bounds, _caches, isInBands ? &steps : nullptr, _bands);
                if (!pass.covers(still[pass.lowestVisible(still)])) {
                    if (isInBands)
                        steps.push_back({.kind = Step::Kind::Black, .clip = bounds});
                    else
                        painter.fillRect(bounds, Qt::black);
                }
                pass.paint(still);
                if (isInBands)
                    paintInBands(painter, *under, {}, missing, steps, _bands, *_caches.helpers);
                // What was painted from a rough stand-in is painted again once its bitmap is ready.
                *made += missing - (_caches.rasters ? _caches.rasters->roughAreas() : QRegion());
            }
            if (_steps)
                _steps->push_back({.kind = Step::Kind::Copy, .clip = _area, .image = under});
            else
                copy(_painter, *under, _area);
            paintFrom(items, held);
            return;
        }
        if (items.empty() || !covers(items[lowest])) {
            if (_steps)
                _steps->push_back({.kind = Step::Kind::Black, .clip = _area});
            else
                _painter.fillRect(_area, Qt::black);
        }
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

    static void clear(QPainter& painter, const QRect& area)
    {
        painter.save();
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(area, Qt::transparent);
        painter.restore();
    }

    static void copy(QPainter& painter, const QImage& image, const QRect& area)
    {
        painter.save();
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(area.topLeft(), image, area);
        painter.restore();
    }

private:
    static size_t lengthOf(const Item& item) { return 1 + item.maskItems + item.contentItems; }

    /// Notes how the item is painted. What has to be painted from its artwork is painted in bands from copies of
    /// it, one for each band; text, whose copies would each have to be laid out again, is painted here.
    void noteItem(const Item& item)
    {
        Step step{.clip = _area, .item = &item, .drawn = _caches.rasters->resolve(item)};
        if (step.drawn.image.isNull() && !item.artwork->needsFonts()) {
            for (int band = 0; band < _bands; ++band) {
                auto copy = item.artwork->copyForElsewhere();
                if (!copy)
                    break;
                step.copies.push_back(std::move(copy));
            }
        }
        if (step.drawn.image.isNull() && step.copies.size() != static_cast<size_t>(_bands)) {
            step.kind = Step::Kind::Here;
            step.copies.clear();
            step.paint = [&item, drawn = step.drawn](QPainter& painter) {
                RasterCache::paint(painter, item, drawn, *item.artwork);
            };
        }
        _steps->push_back(std::move(step));
    }

    void paintFrom(Items items, size_t first)
    {
        _painter.save();
        _painter.setRenderHints(SMOOTH);
        _painter.setClipRect(_area, Qt::IntersectClip);
        for (size_t i = first; i < items.size(); i += lengthOf(items[i])) {
            const Item& item = items[i];
            if (!item.area.intersects(_area))
                continue;
            const Items mask = items.subspan(i + 1, item.maskItems);
            const Items content = items.subspan(i + 1 + item.maskItems, item.contentItems);
            if (!item.artwork) {
                paintMasked(item, mask, content, item.area & _area);
            } else if (_steps) {
                noteItem(item);
            } else if (_caches.rasters) {
                _caches.rasters->paint(_painter, item);
            } else {
                paintDirectly(_painter, item, Artwork::Ink::Colour);
            }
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

    /// Whether the mask is an upright rectangle, through which its content is just cut to size.
    static bool isOpeningOf(Items mask)
    {
        return mask.size() == 1 && mask[0].artwork->isRectangle() && !mask[0].transform.isRotating();
    }

    void paintMasked(const Item& group, Items mask, Items content, const QRect& area)
    {
        if (isOpeningOf(mask)) {
            const QRectF opening = mask[0].transform.mapRect(mask[0].artwork->bounds()) & QRectF(area);
            Pass(_painter, opening.toRect() & area, _caches, _steps, _bands).paint(content);
            return;
        }

        MaskedLayers::Layer* kept =
            _caches.layers ? _caches.layers->layerFor(group, content, _caches.viewport) : nullptr;
        if (!kept) {
            const QImage shown = layer(area, [&](QPainter& painter) { Pass(painter, area, _caches).paint(content); });
            paintThrough(mask, shown, false, area.topLeft(), area);
            return;
        }

        const QRegion missing = QRegion(area & kept->extent) - kept->made;
        if (!missing.isEmpty()) {
            QPainter painter(&kept->image);
            painter.translate(-kept->extent.topLeft());
            painter.setClipRegion(missing);
            const QRect bounds = missing.boundingRect();
            if (_steps && _caches.helpers && isBandWorthy(bounds)) {
                // In a picture painted in bands, a large part of a layer is painted in bands too, cleared first
                // by each band: the memory of a new layer is first touched there, which costs more than the
                // painting.
                Steps steps{{.kind = Step::Kind::Clear, .clip = bounds}};
                Pass(painter, bounds, _caches, &steps, _bands).paint(content);
                paintInBands(painter, kept->image, kept->extent.topLeft(), missing, steps, _bands, *_caches.helpers);
            } else {
                clear(painter, bounds);
                Pass(painter, bounds, _caches).paint(content);
            }
            // What was painted from a rough stand-in is painted again once its bitmap is ready.
            kept->made += missing - (_caches.rasters ? _caches.rasters->roughAreas() : QRegion());
        }
        paintThrough(mask, kept->image, true, kept->extent.topLeft(), area & kept->extent);
    }

    /// Paints `shown`, which stands at `origin`, where the mask lets it through. A kept layer outlives the steps.
    void paintThrough(Items mask, const QImage& shown, bool isKept, QPoint origin, const QRect& area)
    {
        if (area.isEmpty())
            return;
        // A mask of one plain shape is filled with what shows through it, in one pass.
        if (auto outline = mask.size() == 1 ? mask[0].artwork->outline() : std::nullopt) {
            // The outline is placed on the screen here, so that what shows through is copied as it is: through
            // the mask's own turn and scale, it would be sampled at every pixel.
            Step step{.kind = Step::Kind::Through, .clip = area, .origin = origin};
            if (!_steps) {
                step.shown = shown;
                fillThrough(_painter, step, mask[0].transform.map(*outline));
                return;
            }
            // A kept layer may be painted further in this picture, which must not copy it for the steps' sake.
            if (isKept)
                step.layer = &shown;
            else
                step.shown = shown;
            // A path learns of itself while it is filled, so each band fills one of its own.
            for (int band = 0; band < _bands; ++band)
                step.outlines.push_back(mask[0].transform.map(*outline));
            _steps->push_back(std::move(step));
            return;
        }

        const QImage stencil = layer(area, [&](QPainter& painter) {
            painter.setClipRect(area);
            for (const Item& item : mask)
                paintDirectly(painter, item, Artwork::Ink::Stencil);
        });
        QImage masked = layer(area, [&](QPainter& painter) {
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(area.topLeft(), shown, area.translated(-origin));
            painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            painter.drawImage(area.topLeft(), stencil);
        });
        if (_steps) {
            _steps->push_back({.kind = Step::Kind::Image, .clip = area, .shown = std::move(masked)});
            return;
        }
        _painter.setOpacity(1);
        _painter.drawImage(area.topLeft(), masked);
    }

public:
    /// Fills the outline of the step's mask, placed on the screen, with what shows through it.
    static void fillThrough(QPainter& painter, const Step& step, const QPainterPath& outline)
    {
        QBrush brush(step.layer ? *step.layer : step.shown);
        brush.setTransform(QTransform::fromTranslate(step.origin.x(), step.origin.y()));
        painter.save();
        painter.setClipRect(step.clip, Qt::IntersectClip);
        painter.setOpacity(1);
        painter.fillPath(outline, brush);
        painter.restore();
    }

private:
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
    Steps* _steps;
    int _bands;
};

/// Paints the steps in bands of rows, on this thread and the helpers at once, but what only this thread can paint
/// alone, at its turn. `target` is what `painter` paints on; its corner stands at `origin` of the screen's pixels.
/// Each of the `bands` threads paints with its own copies of the steps' artworks.
void paintInBands(QPainter& painter, QImage& target, QPoint origin, const QRegion& region, const Steps& steps,
                  int bands, Team& helpers)
{
    const QRect bounds = region.boundingRect();
    uchar* const bits = target.bits();
    // The rows are cut into more pieces than there are threads, and each thread paints the next piece that is
    // left until none is: a helper that wakes late, or rows that hold more to paint, then hold up no other.
    const int pieces = std::max(1, std::min(bounds.height() / FEWEST_PIECE_ROWS, bands * PIECES_PER_BAND));
    std::atomic<int> nextPiece = 0;
    const auto paintPiece = [&](int piece, int band, size_t first, size_t end) {
        const int top = bounds.top() + bounds.height() * piece / pieces;
        const int bottom = bounds.top() + bounds.height() * (piece + 1) / pieces;
        const QRect rowsArea(bounds.left(), top, bounds.width(), bottom - top);
        // Each piece is painted through an image of its own over all the pixels, placed as the target is: were
        // its rows placed at their own top, what stands at half a pixel could be rounded the other way there.
        QImage view(bits, target.width(), target.height(), target.bytesPerLine(), target.format());
        QPainter onView(&view);
        onView.translate(-origin.x(), -origin.y());
        onView.setClipRegion(region & rowsArea);
        onView.setRenderHints(SMOOTH);
        // But Qt lays out an outline that it fills over all of the image that it paints on, whatever the clip. So
        // outlines are filled through an image of these rows alone; placed in fractions of a pixel, they come out
        // the same there.
        QImage rows(bits + qsizetype{top - origin.y()} * target.bytesPerLine(), target.width(), bottom - top,
                    target.bytesPerLine(), target.format());
        std::optional<QPainter> onRows;
        const auto painterFor = [&](const Step& step) -> QPainter& {
            const bool isOutlines =
                step.kind == Step::Kind::Through ||
                (step.kind == Step::Kind::Item && step.drawn.image.isNull() && step.item->artwork->isOnlyOutlines());
            if (!isOutlines)
                return onView;
            if (!onRows) {
                onRows.emplace(&rows);
                onRows->translate(-origin.x(), -top);
                onRows->setClipRegion(region & rowsArea);
                onRows->setRenderHints(SMOOTH);
            }
            return *onRows;
        };
        for (size_t i = first; i < end; ++i) {
            const Step& step = steps[i];
            const QRect reach = step.item && step.kind == Step::Kind::Item ? step.clip & step.item->area : step.clip;
            if (!reach.intersects(rowsArea))
                continue;
            QPainter& painter = painterFor(step);
            painter.save();
            // Narrowing a clip of many rectangles costs, and most steps reach across the whole piece.
            if (!step.clip.contains(rowsArea))
                painter.setClipRect(step.clip, Qt::IntersectClip);
            if (step.kind == Step::Kind::Black) {
                painter.fillRect(step.clip, Qt::black);
            } else if (step.kind == Step::Kind::Clear) {
                Pass::clear(painter, step.clip);
            } else if (step.kind == Step::Kind::Copy) {
                Pass::copy(painter, *step.image, step.clip);
            } else if (step.kind == Step::Kind::Through) {
                Pass::fillThrough(painter, step, step.outlines[band]);
            } else if (step.kind == Step::Kind::Image) {
                painter.setOpacity(1);
                painter.drawImage(step.clip.topLeft(), step.shown);
            } else {
                RasterCache::paint(painter, *step.item, step.drawn,
                                   step.copies.empty() ? *step.item->artwork : *step.copies[band]);
            }
            painter.restore();
        }
    };

    for (size_t first = 0; first < steps.size();) {
        if (steps[first].kind == Step::Kind::Here) {
            painter.save();
            painter.setClipRegion(region, Qt::IntersectClip);
            painter.setClipRect(steps[first].clip, Qt::IntersectClip);
            painter.setRenderHints(SMOOTH);
            steps[first].paint(painter);
            painter.restore();
            ++first;
            continue;
        }
        size_t end = first;
        while (end < steps.size() && steps[end].kind != Step::Kind::Here)
            ++end;
        nextPiece = 0;
        helpers.run(bands, [&](int band) {
            for (int piece = nextPiece++; piece < pieces; piece = nextPiece++)
                paintPiece(piece, band, first, end);
        });
        first = end;
    }
}

} // namespace

Renderer::Renderer() : _bandHelpers(std::max(1, std::min(QThread::idealThreadCount(), MOST_BANDS) - 1)) {}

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
    _cache.letGo(_layers.takeLetGo());
    noteStillItems(damage.region(), before.items);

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
    const Pass::Caches caches{&_cache, &_layers, QRect({}, _screen), &_bandHelpers};
    QImage* under = _underlay ? &_underlay->image : nullptr;
    QRegion* made = _underlay ? &_underlay->made : nullptr;
    const size_t held = _underlay ? _underlay->items.size() : 0;

    // Each pass paints every item that it touches; a drawing that takes long to lay out, such as a stroked
    // outline, costs as much for a sliver as for the whole. So many small areas are painted in one pass, within
    // them all.
    constexpr int MOST_SEPARATE_PASSES = 4;
    const bool isOnePass = region.rectCount() > MOST_SEPARATE_PASSES;
    if (QImage* target = bandTarget(painter)) {
        // A large area is painted in bands on several threads, from steps decided here, all at once.
        const QRect bounds = region.boundingRect();
        const int bands = std::min(bounds.height() / FEWEST_BAND_ROWS, _bandHelpers.size());
        if (bands > 1 && isBandWorthy(region)) {
            Steps steps;
            if (isOnePass) {
                Pass(painter, bounds, caches, &steps, bands).paintScreen(_list.items, under, made, held);
            } else {
                for (const QRect& area : region)
                    Pass(painter, area, caches, &steps, bands).paintScreen(_list.items, under, made, held);
            }
            paintInBands(painter, *target, {}, region, steps, bands, _bandHelpers);
            return;
        }
    }
    if (isOnePass) {
        painter.save();
        painter.setClipRegion(region, Qt::IntersectClip);
        Pass(painter, region.boundingRect(), caches).paintScreen(_list.items, under, made, held);
        painter.restore();
        return;
    }
    for (const QRect& area : region)
        Pass(painter, area, caches).paintScreen(_list.items, under, made, held);
}

void Renderer::noteStillItems(const QRegion& damage, std::span<const Item> before)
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
    if (_underlay && isHeld()) {
        _underlay->hasChanged = false;
    } else if (_underlay && !repaintChangesOnce(before)) {
        _spareImage = std::exchange(_underlay, std::nullopt)->image;
    }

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

bool Renderer::repaintChangesOnce(std::span<const Item> before)
{
    // Art that changes now and then among the held items, such as an eye that blinks, is painted into the bitmap
    // again where it was and is. The bitmap is let go when they change in two pictures in a row, or when items come,
    // go or swap places.
    std::vector<Underlay::Entry>& held = _underlay->items;
    const std::span<Item> now = _list.items;
    const auto isInPlace = [&](size_t i) { return held[i].key == now[i].key && held[i].key == before[i].key; };
    if (_underlay->hasChanged || held.size() > now.size() || held.size() > before.size())
        return false;
    QRegion changed;
    for (size_t i = 0; i < held.size(); ++i) {
        if (!isInPlace(i) || now[i].maskItems != before[i].maskItems || now[i].contentItems != before[i].contentItems)
            return false;
        if (!now[i].isUnchanged)
            changed += now[i].area | before[i].area;
        held[i].artworkId = now[i].artworkId;
    }
    _underlay->made -= changed;
    _underlay->hasChanged = true;
    return true;
}

QImage* Renderer::bandTarget(QPainter& painter)
{
    // Only an image that the painter paints on as it is can be shared out in rows. A window's painter paints on the
    // image of its backing store, which only its engine names.
    QPaintDevice* const device = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image || !painter.deviceTransform().isIdentity() ||
        !painter.worldTransform().isIdentity())
        return nullptr;
    auto* const image = static_cast<QImage*>(device);
    const bool isPlain =
        image->format() == QImage::Format_ARGB32_Premultiplied || image->format() == QImage::Format_RGB32;
    return isPlain && image->isDetached() ? image : nullptr;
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
