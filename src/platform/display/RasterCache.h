#pragma once

#include "platform/display/DisplayList.h"

#include <QCache>
#include <QElapsedTimer>
#include <QImage>
#include <QRegion>
#include <QThreadPool>

#include <array>
#include <atomic>
#include <chrono>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <span>

/// Paints items from bitmaps of their artworks, dropping the bitmaps used longest ago when memory runs short.
/// An item at rest gets a bitmap that fits the screen pixel for pixel. One in motion would need a new
/// bitmap for every frame, so it shares an upright one of about its size, which is stretched and turned.
/// A drawing made in code is painted afresh while it changes, unless it is translucent; once it stands, it gets a
/// bitmap, and one that is only added to, as a finger's trail is, has the additions painted into that. One that
/// keeps moving without turning or scaling gets a bitmap that slides along with it, and is painted sharp where it
/// stops.
///
/// Making bitmaps can be given a time limit for each frame, so that a screen full of new art does not hold up a
/// frame. Once a frame has taken that long, what still lacks its bitmap is stretched from a bitmap of it at another
/// size, or from a rough one made at a quarter of the size, and its area waits to be painted sharp in a later frame. A
/// large bitmap is made a band at a time, over as many frames as it takes. With a time limit, the bitmaps of art that
/// can be painted on other threads are made there, from prepare(). The frame waits for new art, and paints art
/// that has a bitmap at another size from that meanwhile.
class RasterCache {
public:
    RasterCache();
    RasterCache(const RasterCache&) = delete;
    RasterCache& operator=(const RasterCache&) = delete;
    ~RasterCache();

    /// Sizes the cache for a screen of that many pixels, and empties it.
    void fitTo(QSize screen);

    /// No limit, the default, makes every item sharp at once.
    void limitTimePerFrame(std::optional<std::chrono::microseconds> limit) { _timePerFrame = limit; }
    /// Begins a frame: the time limit counts from here, and the areas painted rough before are forgotten.
    void startFrame();
    /// What this frame painted from stand-in bitmaps, in pixels.
    const QRegion& roughAreas() const { return _rough; }

    /// How an item is painted: from a bitmap, upright at whole pixels or stretched, or from its artwork.
    struct Drawn {
        QImage image;         ///< None for the artwork itself.
        QTransform transform; ///< From the bitmap's pixels to the screen's, when stretched.
        QPoint at;            ///< Of the bitmap's corner, when upright.
        bool isStretched = false;
        std::optional<QRect> clip;
    };

    /// `painter` stands in pixel coordinates and is left so.
    void paint(QPainter& painter, const DisplayList::Item& item);
    /// Decides how the item is painted, making the bitmaps that this takes.
    Drawn resolve(const DisplayList::Item& item);
    /// Paints as decided, with no help from the cache, and so on any thread. `artwork` is the item's, or a copy.
    static void paint(QPainter& painter, const DisplayList::Item& item, const Drawn& drawn, const Artwork& artwork);

    /// With a time limit: starts making elsewhere the bitmaps that these items lack, and takes in those made.
    /// Returns whether some that they need are still being made and have no bitmap at another size meanwhile.
    bool prepare(std::span<const DisplayList::Item> items);
    /// Waits at most `time` for the bitmaps being made elsewhere.
    void waitForWork(std::chrono::milliseconds time);
    /// Has these images freed on another thread, with the bitmaps that the cache lets go, at the next prepare().
    void letGo(std::vector<QImage> images);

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
        QTransform shape; ///< From the artwork's units to the bitmap's pixels, less `origin`.
        int rowsMade = 0;
        int rowsPerBand = 0;                  ///< None until the first band is made.
        std::vector<QImage>* freed = nullptr; ///< Where the image goes when the bitmap is let go.

        ~Raster()
        {
            if (freed)
                freed->push_back(std::move(image));
        }
        bool isWhole() const { return rowsMade == image.height(); }
    };

    /// A bitmap being made on another thread.
    struct Job {
        Ref<const Artwork> artwork; ///< A copy of its own, held here for as long as the job runs.
        QTransform shape;
        QRect area;
        QImage image;
        std::atomic<bool> isDone = false;
    };
    /// Jobs waiting for a thread of `pool`. Waking a thread costs the thread that wakes it, so the painting thread
    /// wakes one, and each that takes a job wakes another while jobs are left.
    struct Queue {
        std::mutex mutex;
        std::deque<std::shared_ptr<Job>> waiting;
        int runners = 0; ///< Threads taking jobs from it.
        QThreadPool pool;
    };

    /// What is known of a drawing from the pictures before.
    struct Drawing {
        QTransform transform;
        quint64 artworkId = 0;
        int paints = 0;            ///< Pictures in a row in that place, unchanged or only added to.
        int slides = 0;            ///< Pictures in a row in which it moved, unchanged, without turning or scaling.
        quint64 frame = 0;         ///< When it was last painted.
        std::optional<Key> raster; ///< The bitmap that it was last painted from, or that is being made to slide.
    };
    /// The shape of the bitmap that an item is painted from, and where in whole pixels that is painted.
    struct Placing {
        QTransform shape;
        QPoint offset;
    };

    static Placing placingOf(const DisplayList::Item& item);
    static Key keyOf(const Artwork& artwork, const QTransform& shape);
    /// Starts making the bitmap on another thread, if the artwork can be copied for that.
    bool startJob(const Artwork& artwork, const QTransform& shape);
    /// Makes the queue's jobs, one after the other, and calls in another thread while some wait.
    static void runJobs(Queue& queue);
    /// Whether a whole bitmap of the artwork is kept at some size.
    bool hasWholeRaster(quint64 artworkId) const;
    /// Takes in the bitmaps made elsewhere.
    void collect();
    /// Frees on another thread the images of the bitmaps let go: giving a large one back to the system stops every
    /// thread of the app for a moment, and costs the thread that does it far longer.
    void freeElsewhere();
    void insert(const Key& key, Raster* raster);
    /// Makes a whole bitmap the stand-in for its artwork at other sizes.
    void noteWhole(const Key& key);
    /// Null when the bitmap would be too large to keep. Unless there is no time limit, it may not be whole yet.
    Raster* make(const Artwork& artwork, const QTransform& shape);
    /// Goes on making the bitmap while the frame has time, or at least one band of it.
    void paintBands(Raster& raster, const Artwork& artwork);
    bool hasTimeLeft() const;
    /// Notes that the drawing is painted once more.
    Drawing& drawingOf(const DisplayList::Item& item);
    /// Whether a drawing stands where it was last painted, or is new.
    bool standsStill(const DisplayList::Item& item) const;
    /// Whether the drawing has only been added to since it was last painted from a bitmap in that shape.
    bool canGrow(const DisplayList::Item& item, const Key& key) const;
    /// If it can: the bitmap that it was painted from then, with the additions painted over it.
    Raster* grown(const DisplayList::Item& item, const Drawing& drawing, const Key& key);
    /// How a drawing that keeps moving is painted: from a bitmap of it at the same size and turn, slid to where it
    /// stands. Nothing if it has none yet and is to be painted from itself meanwhile.
    std::optional<Drawn> slide(const DisplayList::Item& item, Drawing& drawing, const Key& key,
                               const QTransform& shape);
    /// The item stretched from a stand-in bitmap, or from itself if there is none, to be painted again later.
    Drawn roughly(const DisplayList::Item& item, const QTransform& shape);
    /// A bitmap of the artwork at some other size, made cheaply if there is none.
    const Raster* standIn(const Artwork& artwork, const QTransform& shape);
    /// From the bitmap's pixels to the screen's, for the item.
    static QTransform stretchOf(const Raster& raster, const DisplayList::Item& item);

    std::vector<QImage> _freed; ///< Declared before the bitmaps, which put their images here to the very last.
    QCache<Key, Raster> _rasters;
    QHash<quint64, Key> _newestOf;     ///< By artwork id.
    QHash<quint64, Drawing> _drawings; ///< By the item's key.
    qint64 _maxPixels = 0;

    QHash<Key, std::shared_ptr<Job>> _jobs;
    Queue _art;
    Queue _text; ///< With fewer threads, for the fonts that each holds.

    std::optional<std::chrono::microseconds> _timePerFrame;
    QElapsedTimer _frameTime;
    bool _hasMadeOne = false; ///< In this frame.
    quint64 _frame = 0;
    QRegion _rough;
};

/// Paints an item straight from its artwork, or from a copy of it.
void paintDirectly(QPainter& painter, const DisplayList::Item& item, Artwork::Ink ink);
void paintDirectly(QPainter& painter, const DisplayList::Item& item, const Artwork& artwork, Artwork::Ink ink);
