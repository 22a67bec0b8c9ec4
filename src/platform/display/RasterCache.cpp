#include "platform/display/RasterCache.h"

#include <QPainter>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace {

/// The bitmaps kept may fill this many screens. A cartoon that loops over more drawings than the cache holds would
/// make every one of them again on each round; a story's cartoon takes about seven.
constexpr int SCREENS_KEPT = 8;
constexpr int LARGEST_IN_SCREENS = 2;
constexpr int BYTES_PER_PIXEL = 4;
constexpr double ROUGH_SCALE = 0.25;
constexpr int BAND_PIXELS = 1 << 18;
constexpr qsizetype MOST_REMEMBERED = 4096;
constexpr int PAINTS_BEFORE_SETTLING = 3;
/// A drawing that has moved once is painted sharp where it lands; one that keeps moving slides from a bitmap.
constexpr int SLIDES_BEFORE_SLIDING = 2;
constexpr qint64 SMOOTHED_COPY_PIXELS = 1 << 19;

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
    paintDirectly(painter, item, *item.artwork, ink);
}

void paintDirectly(QPainter& painter, const DisplayList::Item& item, const Artwork& artwork, Artwork::Ink ink)
{
    const QTransform base = painter.worldTransform();
    painter.setOpacity(item.alpha);
    painter.setWorldTransform(item.transform * base);
    artwork.paint(painter, ink);
    painter.setWorldTransform(base);
}

RasterCache::RasterCache()
{
    // One thread is left to the app. Each thread that lays out text holds fonts of its own, some megabytes of
    // them, so text has two threads, and they end, letting their fonts go, once idle for a few seconds.
    constexpr int TEXT_THREADS = 2;
    constexpr int TEXT_THREAD_IDLE_MS = 3000;
    _art.pool.setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1));
    _text.pool.setMaxThreadCount(TEXT_THREADS);
    _text.pool.setExpiryTimeout(TEXT_THREAD_IDLE_MS);
}

RasterCache::~RasterCache()
{
    _art.pool.waitForDone();
    _text.pool.waitForDone();
}

void RasterCache::fitTo(QSize screen)
{
    _art.pool.waitForDone();
    _text.pool.waitForDone();
    _jobs.clear();
    const qint64 pixels = std::max(qint64{screen.width()} * screen.height(), qint64{1280} * 720);
    _maxPixels = LARGEST_IN_SCREENS * pixels;
    _rasters.clear();
    _newestOf.clear();
    _drawings.clear();
    _rasters.setMaxCost(SCREENS_KEPT * pixels * BYTES_PER_PIXEL);
}

void RasterCache::startFrame()
{
    _frameTime.start();
    ++_frame;
    _hasMadeOne = false;
    _rough = {};
}

void RasterCache::paint(QPainter& painter, const DisplayList::Item& item)
{
    paint(painter, item, resolve(item), *item.artwork);
}

RasterCache::Drawn RasterCache::resolve(const DisplayList::Item& item)
{
    // A drawing made in code gets a bitmap while it is translucent, so that its shapes fade as one and a fade does
    // not paint it afresh on every frame, and once it has been painted in one place a few times, unchanged or only
    // added to: it may be drawn anew on every frame, and then a bitmap would only add to the cost.
    const bool isDrawing = !item.artwork->isWorthCaching();
    const bool isOpaqueDrawing = isDrawing && item.alpha == 1;
    if (isDrawing && item.artwork->isRectangle())
        return {};
    const auto [shape, offset] = placingOf(item);
    const Key key = keyOf(*item.artwork, shape);
    Raster* raster = _rasters.object(key);
    if (isDrawing) {
        Drawing& drawing = drawingOf(item);
        if (!raster)
            raster = grown(item, drawing, key);
        if (!raster && drawing.slides >= SLIDES_BEFORE_SLIDING) {
            if (auto slid = slide(item, drawing, key, shape))
                return *slid;
        }
        if (!raster && isOpaqueDrawing && drawing.paints <= PAINTS_BEFORE_SETTLING)
            return {};
    }
    if (hasTimeLeft() && (raster || !_jobs.contains(key))) {
        if (raster && !raster->isWhole())
            paintBands(*raster, *item.artwork);
        else if (!raster && !(raster = make(*item.artwork, shape)))
            return {};
    }
    if (!raster || !raster->isWhole())
        return isOpaqueDrawing ? Drawn{} : roughly(item, shape);

    if (isDrawing)
        _drawings[item.key].raster = key;
    if (item.isInMotion)
        return {raster->image, stretchOf(*raster, item), {}, true, {}};
    return {raster->image, {}, raster->origin + offset, false, {}};
}

void RasterCache::paint(QPainter& painter, const DisplayList::Item& item, const Drawn& drawn, const Artwork& artwork)
{
    if (drawn.image.isNull()) {
        paintDirectly(painter, item, artwork, Artwork::Ink::Colour);
        return;
    }
    painter.setOpacity(item.alpha);
    if (drawn.isStretched) {
        painter.save();
        if (drawn.clip)
            painter.setClipRect(*drawn.clip, Qt::IntersectClip);
        painter.setWorldTransform(drawn.transform * painter.worldTransform());
        painter.setRenderHint(QPainter::Antialiasing, false); // The bitmap's edge is transparent anyway.
        painter.drawImage(0, 0, drawn.image);
        painter.restore();
    } else if (qint64{drawn.image.width()} * drawn.image.height() < SMOOTHED_COPY_PIXELS) {
        // At whole pixels a bitmap is copied as it is. Asking for smoothing then costs nothing for a large one,
        // which is copied in parallel, but several times the copy itself for a small one.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(drawn.at, drawn.image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    } else {
        painter.drawImage(drawn.at, drawn.image);
    }
}

RasterCache::Drawn RasterCache::roughly(const DisplayList::Item& item, const QTransform& shape)
{
    const Raster* stretched = standIn(*item.artwork, shape);
    if (!stretched)
        return {};
    // A rough bitmap blurs out further than the item can reach, and only the item's area is painted again.
    _rough += item.area;
    return {stretched->image, stretchOf(*stretched, item), {}, true, item.area};
}

std::optional<RasterCache::Drawn> RasterCache::slide(const DisplayList::Item& item, Drawing& drawing, const Key& key,
                                                     const QTransform& shape)
{
    // The bitmap that it was last painted from will do, if it has the same size and turn; else one is made where
    // it stands, and finished in the pictures after if need be. Until then it is painted as any drawing without one.
    Raster* kept = nullptr;
    if (const std::optional<Key>& last = drawing.raster;
        last && last->artworkId == key.artworkId &&
        std::equal(key.matrix.begin(), key.matrix.begin() + 4, last->matrix.begin()))
        kept = _rasters.object(*last);
    if (!kept && hasTimeLeft()) {
        kept = make(*item.artwork, shape);
        if (kept)
            drawing.raster = key;
    } else if (kept && !kept->isWhole() && hasTimeLeft()) {
        paintBands(*kept, *item.artwork);
    }
    if (kept && kept->isWhole()) {
        // Slid by a fraction of a pixel, it is blurred a little, and painted sharp once it stays where it is.
        _rough += item.area;
        return Drawn{kept->image, stretchOf(*kept, item), {}, true, {}};
    }
    if (item.alpha == 1)
        return std::nullopt;
    return roughly(item, shape);
}

QTransform RasterCache::stretchOf(const Raster& raster, const DisplayList::Item& item)
{
    return QTransform::fromTranslate(raster.origin.x(), raster.origin.y()) * raster.shape.inverted() * item.transform;
}

RasterCache::Placing RasterCache::placingOf(const DisplayList::Item& item)
{
    const QTransform& place = item.transform;
    // A drawing's bitmap keeps the fraction of a pixel at which it stands.
    if (!item.artwork->isWorthCaching()) {
        const QPoint offset(qFloor(place.dx()), qFloor(place.dy()));
        return {{place.m11(), place.m12(), place.m21(), place.m22(), place.dx() - offset.x(), place.dy() - offset.y()},
                offset};
    }
    const QPoint offset(qRound(place.dx()), qRound(place.dy()));
    if (item.isInMotion) {
        const double rung = ladderScale(place);
        return {QTransform::fromScale(rung, rung), offset};
    }
    return {{place.m11(), place.m12(), place.m21(), place.m22(), 0, 0}, offset};
}

bool RasterCache::prepare(std::span<const DisplayList::Item> items)
{
    collect();
    freeElsewhere();
    if (!_timePerFrame)
        return false;
    bool isWaiting = false;
    for (size_t i = 0; i < items.size(); ++i) {
        const DisplayList::Item& item = items[i];
        if (!item.artwork) {
            i += item.maskItems; // A mask is painted from its artwork.
            continue;
        }
        // A drawing that moves gets no bitmap, and a plain rectangle needs none.
        const bool isDrawing = !item.artwork->isWorthCaching();
        if (isDrawing && (item.artwork->isRectangle() || !standsStill(item)))
            continue;
        const QTransform shape = placingOf(item).shape;
        const Key key = keyOf(*item.artwork, shape);
        // Art that changes from frame to frame, as a video's frames do, is made in its frame, on this thread.
        if (!_jobs.contains(key) && (item.changesOften || _rasters.contains(key) || (isDrawing && canGrow(item, key)) ||
                                     !startJob(*item.artwork, shape)))
            continue;
        // What has a bitmap at another size is painted from that meanwhile: only new art is waited for.
        isWaiting = isWaiting || !hasWholeRaster(item.artwork->id());
    }
    return isWaiting;
}

bool RasterCache::startJob(const Artwork& artwork, const QTransform& shape)
{
    const QRect area = pixelArea(shape, artwork.bounds());
    if (area.isEmpty() || qint64{area.width()} * area.height() > _maxPixels)
        return false;
    auto copy = artwork.copyForElsewhere();
    if (!copy)
        return false;

    const auto job = std::make_shared<Job>();
    job->artwork = std::move(copy);
    job->shape = shape;
    job->area = area;
    _jobs.insert(keyOf(artwork, shape), job);
    Queue& queue = job->artwork->needsFonts() ? _text : _art;
    bool isIdle = false;
    {
        const std::lock_guard lock(queue.mutex);
        queue.waiting.push_back(job);
        isIdle = queue.runners == 0;
        queue.runners += isIdle ? 1 : 0;
    }
    if (isIdle)
        queue.pool.start([&queue] { runJobs(queue); });
    return true;
}

void RasterCache::runJobs(Queue& queue)
{
    for (;;) {
        std::shared_ptr<Job> job;
        bool callsAnother = false;
        {
            const std::lock_guard lock(queue.mutex);
            if (queue.waiting.empty()) {
                --queue.runners;
                return;
            }
            job = std::move(queue.waiting.front());
            queue.waiting.pop_front();
            callsAnother = !queue.waiting.empty() && queue.runners < queue.pool.maxThreadCount();
            queue.runners += callsAnother ? 1 : 0;
        }
        if (callsAnother)
            queue.pool.start([&queue] { runJobs(queue); });

        QImage image(job->area.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            painter.setWorldTransform(job->shape * QTransform::fromTranslate(-job->area.x(), -job->area.y()));
            job->artwork->paint(painter, Artwork::Ink::Colour);
        }
        job->image = std::move(image);
        job->isDone.store(true, std::memory_order_release);
    }
}

bool RasterCache::hasWholeRaster(quint64 artworkId) const
{
    const auto newest = _newestOf.constFind(artworkId);
    return newest != _newestOf.cend() && _rasters.contains(*newest);
}

void RasterCache::waitForWork(std::chrono::milliseconds time)
{
    if (_jobs.isEmpty())
        return;
    QElapsedTimer waiting;
    waiting.start();
    _art.pool.waitForDone(static_cast<int>(time.count()));
    _text.pool.waitForDone(static_cast<int>(std::max<qint64>(0, time.count() - waiting.elapsed())));
}

void RasterCache::collect()
{
    for (auto job = _jobs.begin(); job != _jobs.end();) {
        Job& made = **job;
        if (!made.isDone.load(std::memory_order_acquire)) {
            ++job;
            continue;
        }
        const int rows = made.image.height();
        insert(job.key(), new Raster{std::move(made.image), made.area.topLeft(), made.shape, rows, rows, &_freed});
        job = _jobs.erase(job);
    }
}

void RasterCache::letGo(std::vector<QImage> images)
{
    for (QImage& image : images) {
        if (!image.isNull())
            _freed.push_back(std::move(image));
    }
}

void RasterCache::freeElsewhere()
{
    if (_freed.empty())
        return;
    _art.pool.start([images = std::exchange(_freed, {})]() mutable { images.clear(); });
}

void RasterCache::insert(const Key& key, Raster* raster)
{
    const bool isWhole = raster->isWhole();
    const qsizetype cost = raster->image.sizeInBytes();
    if (_rasters.insert(key, raster, cost) && isWhole)
        noteWhole(key);
}

void RasterCache::noteWhole(const Key& key)
{
    if (_newestOf.size() > MOST_REMEMBERED)
        _newestOf.removeIf([this](const auto& entry) { return !_rasters.contains(entry.value()); });
    _newestOf.insert(key.artworkId, key);
}

RasterCache::Key RasterCache::keyOf(const Artwork& artwork, const QTransform& shape)
{
    return {artwork.id(),
            {quantised(shape.m11()), quantised(shape.m12()), quantised(shape.m21()), quantised(shape.m22()),
             quantised(shape.dx()), quantised(shape.dy())}};
}

RasterCache::Drawing& RasterCache::drawingOf(const DisplayList::Item& item)
{
    if (_drawings.size() > MOST_REMEMBERED)
        _drawings.clear();
    Drawing& drawing = _drawings[item.key];
    if (drawing.paints > 0 && drawing.frame == _frame)
        return drawing; // Painted in another part of this picture already.
    drawing.frame = _frame;
    const quint64 id = item.artwork->id();
    const QTransform& was = drawing.transform;
    const QTransform& now = item.transform;
    const bool hasSlid = drawing.paints > 0 && drawing.artworkId == id && was != now && was.m11() == now.m11() &&
                         was.m12() == now.m12() && was.m21() == now.m21() && was.m22() == now.m22();
    drawing.slides = hasSlid ? drawing.slides + 1 : 0;
    if (drawing.transform != item.transform ||
        (drawing.artworkId != id && !item.artwork->growthSince(drawing.artworkId)))
        drawing.paints = 0;
    drawing.transform = item.transform;
    drawing.artworkId = id;
    ++drawing.paints;
    return drawing;
}

bool RasterCache::standsStill(const DisplayList::Item& item) const
{
    const auto drawing = _drawings.constFind(item.key);
    return drawing == _drawings.cend() || drawing->transform == item.transform;
}

bool RasterCache::canGrow(const DisplayList::Item& item, const Key& key) const
{
    const auto drawing = _drawings.constFind(item.key);
    if (drawing == _drawings.cend() || !drawing->raster || drawing->raster->matrix != key.matrix)
        return false;
    const Raster* before = _rasters.object(*drawing->raster);
    return before && before->isWhole() && item.artwork->growthSince(drawing->raster->artworkId);
}

RasterCache::Raster* RasterCache::grown(const DisplayList::Item& item, const Drawing& drawing, const Key& key)
{
    if (!canGrow(item, key))
        return nullptr;
    const Key earlier = *drawing.raster;
    const QRect area = pixelArea(_rasters.object(earlier)->shape, item.artwork->bounds());
    if (qint64{area.width()} * area.height() > _maxPixels)
        return nullptr;

    // The drawing as it was can never be shown again, so its bitmap is taken over.
    std::unique_ptr<Raster> raster(_rasters.take(earlier));
    const QRect kept(raster->origin, raster->image.size());
    if (!kept.contains(area)) {
        const QRect larger = kept | area;
        QImage image(larger.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter(&image).drawImage(kept.topLeft() - larger.topLeft(), raster->image);
        _freed.push_back(std::exchange(raster->image, std::move(image)));
        raster->origin = larger.topLeft();
        raster->rowsMade = raster->rowsPerBand = larger.height();
    }
    {
        QPainter painter(&raster->image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.setWorldTransform(raster->shape * QTransform::fromTranslate(-raster->origin.x(), -raster->origin.y()));
        item.artwork->paintAdditionsSince(painter, earlier.artworkId);
    }
    insert(key, raster.release());
    return _rasters.object(key);
}

bool RasterCache::hasTimeLeft() const
{
    // Each frame makes at least one bitmap, or a band of one, so that every frame makes headway.
    return !_timePerFrame || !_hasMadeOne || std::chrono::nanoseconds(_frameTime.nsecsElapsed()) < *_timePerFrame;
}

const RasterCache::Raster* RasterCache::standIn(const Artwork& artwork, const QTransform& shape)
{
    if (const auto newest = _newestOf.constFind(artwork.id()); newest != _newestOf.cend()) {
        if (const Raster* other = _rasters.object(*newest))
            return other;
    }
    const QTransform rough = shape * QTransform::fromScale(ROUGH_SCALE, ROUGH_SCALE);
    Raster* made = _rasters.object(keyOf(artwork, rough));
    if (!made)
        made = make(artwork, rough);
    while (made && !made->isWhole())
        paintBands(*made, artwork);
    return made;
}

RasterCache::Raster* RasterCache::make(const Artwork& artwork, const QTransform& shape)
{
    const QRect area = pixelArea(shape, artwork.bounds());
    if (area.isEmpty() || qint64{area.width()} * area.height() > _maxPixels)
        return nullptr;

    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const Key key = keyOf(artwork, shape);
    insert(key, new Raster{std::move(image), area.topLeft(), shape, 0, 0, &_freed});
    Raster* made = _rasters.object(key);
    if (made)
        paintBands(*made, artwork);
    return made;
}

void RasterCache::paintBands(Raster& raster, const Artwork& artwork)
{
    const int width = raster.image.width();
    const int height = raster.image.height();
    if (raster.rowsPerBand == 0)
        raster.rowsPerBand = _timePerFrame ? std::max(1, BAND_PIXELS / std::max(width, 1)) : height;
    QPainter painter(&raster.image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    do {
        QElapsedTimer painting;
        painting.start();
        const int rows = std::min(raster.rowsPerBand, height - raster.rowsMade);
        painter.save();
        if (rows < height)
            painter.setClipRect(QRect(0, raster.rowsMade, width, rows));
        painter.setWorldTransform(raster.shape * QTransform::fromTranslate(-raster.origin.x(), -raster.origin.y()));
        artwork.paint(painter, Artwork::Ink::Colour);
        painter.restore();
        raster.rowsMade += rows;
        _hasMadeOne = true;
        // Some art costs as much for a band as for the whole, such as many shapes that each cross every band.
        // When a band takes longer than a frame may spend, and a millisecond at least, the rest is made in one step.
        if (_timePerFrame &&
            std::chrono::nanoseconds(painting.nsecsElapsed()) > std::max<std::chrono::nanoseconds>(*_timePerFrame, 1ms))
            raster.rowsPerBand = height;
    } while (!raster.isWhole() && hasTimeLeft());
    painter.end();

    if (raster.isWhole())
        noteWhole(keyOf(artwork, raster.shape));
}
