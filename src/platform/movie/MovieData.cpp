/*
 * Decides whether a movie keeps to the limits for playing, and computes the poses between keys.
 * isValid() checks the tables, then each timeline with its layers, and only then measures how far
 * the clips unfold, because that step uses indexes without checking them again. poseAt() relies on
 * the result too: it needs at least one key, and key frames that rise.
 */
#include "platform/movie/MovieData.h"

#include "platform/display/SvgDrawing.h"

#include <QEasingCurve>

#include <algorithm>
#include <cmath>

namespace {

constexpr int MAX_SIDE = 8192;
constexpr int MAX_FRAME_RATE = 60;
constexpr int MAX_FRAMES = 54'000;
constexpr int MAX_DEPTH = 24;
constexpr int MAX_NODES = 10'000;
constexpr int MAX_TEXT_LENGTH = 2'000;
constexpr int MAX_CUES = 512;
constexpr double MAX_COORDINATE = 30'000;
constexpr double MAX_SCALE = 200;

// Indexed by Ease, in its order. The entry for Hold only fills its place, since poseAt() returns
// before using it.
constexpr std::array CURVES{QEasingCurve::Linear,    QEasingCurve::Linear,    QEasingCurve::InQuad,
                            QEasingCurve::OutQuad,   QEasingCurve::InOutSine, QEasingCurve::OutBack,
                            QEasingCurve::OutBounce, QEasingCurve::OutElastic};

/// False for NaN, too.
bool within(double value, double low, double high)
{
    return value >= low && value <= high;
}

template <class T>
bool indexes(int index, const QList<T>& table)
{
    return index >= 0 && index < table.size();
}

bool isValidKey(const MovieData::Key& key)
{
    const auto small = [](double value, double limit) { return within(value, -limit, limit); };
    const Pose& pose = key.pose;
    return static_cast<size_t>(key.ease) < CURVES.size() && within(key.frame, 1, MAX_FRAMES) &&
           small(pose.x, MAX_COORDINATE) && small(pose.y, MAX_COORDINATE) && small(pose.scaleX, MAX_SCALE) &&
           small(pose.scaleY, MAX_SCALE) && small(pose.rotation, MAX_COORDINATE) && within(pose.alpha, 0, 1);
}

bool isValidText(const MovieData::Text& text)
{
    const TextFormat& format = text.format;
    return text.text.size() <= MAX_TEXT_LENGTH && within(format.size, 1, 1000) && within(format.outlineWidth, 0, 100) &&
           within(format.letterSpacing, -100, 1000) && within(format.leading, -100, 1000) &&
           within(text.box.width, 0, MAX_SIDE) && within(text.box.height, 0, MAX_SIDE);
}

bool isValidLayer(const MovieData& movie, qsizetype clipIndex, const MovieData::Layer& layer)
{
    const MovieData::Timeline& clip = movie.clips[clipIndex];
    // A clip may hold only earlier ones, so none can contain itself and unfoldsModestly() can work
    // from the first to the last.
    const bool exists = layer.kind == MovieData::Kind::Drawing ? indexes(layer.index, movie.drawings)
                        : layer.kind == MovieData::Kind::Text  ? indexes(layer.index, movie.texts)
                                                               : layer.index >= 0 && layer.index < clipIndex;
    // A mask has no mask, which also rules out rings of them.
    const bool maskFits = layer.mask == -1 || (indexes(layer.mask, clip.layers) && clip.layers[layer.mask].mask == -1);
    // Equal frames count as out of order, because poseAt() divides by the distance between two
    // keys.
    const auto outOfOrder = [](const auto& a, const auto& b) { return a.frame >= b.frame; };
    return exists && maskFits && within(layer.first, 1, layer.last) && layer.last <= clip.frames &&
           !layer.keys.isEmpty() && std::ranges::all_of(layer.keys, isValidKey) &&
           std::ranges::adjacent_find(layer.keys, outOfOrder) == layer.keys.end();
}

bool isValidTimeline(const MovieData& movie, qsizetype index)
{
    const MovieData::Timeline& clip = movie.clips[index];
    const auto isFrame = [&](int frame) { return within(frame, 1, clip.frames); };
    const auto isCue = [&](const MovieData::Cue& cue) {
        // A cue may last longer than the clip; only its start has to be one of the clip's frames.
        return isFrame(cue.frame) && indexes(cue.sound, movie.sounds) && within(cue.frames, 1, MAX_FRAMES);
    };
    return within(clip.frames, 1, MAX_FRAMES) && std::ranges::all_of(clip.labels, isFrame) &&
           std::ranges::all_of(clip.stops, isFrame) && clip.cues.size() <= MAX_CUES &&
           std::ranges::all_of(clip.cues, isCue) &&
           std::ranges::all_of(clip.layers, [&](const auto& layer) { return isValidLayer(movie, index, layer); });
}

/// A few clips that each hold the one before many times would unfold into billions of nodes.
bool unfoldsModestly(const MovieData& movie)
{
    struct Extent {
        int depth = 1;
        int nodes = 1;
    };
    std::vector<Extent> extents;
    for (const MovieData::Timeline& clip : movie.clips) {
        const auto extentOf = [&](const MovieData::Layer& layer) {
            return layer.kind == MovieData::Kind::Clip ? extents[layer.index] : Extent();
        };
        Extent whole;
        // A clip with two drawings comes to depth 2 and 3 nodes; one holding that clip ten times
        // comes to depth 3 and 1 + 10 * 3 = 31 nodes.
        for (const MovieData::Layer& layer : clip.layers) {
            whole.depth = std::max(whole.depth, extentOf(layer).depth + 1);
            // A mask shared by several layers is counted again for each of them.
            whole.nodes += extentOf(layer).nodes + (layer.mask < 0 ? 0 : extentOf(clip.layers[layer.mask]).nodes);
            // Testing after each layer keeps the sums small: stored extents are within the limits,
            // so one step adds at most 20,000 nodes and cannot overflow an int.
            if (whole.depth > MAX_DEPTH || whole.nodes > MAX_NODES)
                return false;
        }
        extents.push_back(whole);
    }
    return true;
}

} // namespace

Pose MovieData::Layer::poseAt(int frame) const
{
    // Finds the first key after the frame; its ease, not that of the key before, shapes the way
    // between the two.
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    if (next == keys.begin())
        return next->pose;
    const Key& from = *(next - 1);
    // Past the last key its pose stays; before a Hold key the earlier pose stands until that key's
    // own frame.
    if (next == keys.end() || next->ease == Ease::Hold)
        return from.pose;

    // With keys on frames 1 and 11, frame 6 gives 5 / 10 = 0.5; Linear from x = 0 to 100 then
    // gives 50.
    const double share = static_cast<double>(frame - from.frame) / (next->frame - from.frame);
    const double progress = QEasingCurve(CURVES[static_cast<size_t>(next->ease)]).valueForProgress(share);
    const auto blend = [&](double Pose::*property) {
        return std::lerp(from.pose.*property, next->pose.*property, progress);
    };
    // Back and Elastic overshoot, so progress may pass 1; position and scale may follow it, but
    // alpha must stay between 0 and 1.
    return {blend(&Pose::x),      blend(&Pose::y),        blend(&Pose::scaleX),
            blend(&Pose::scaleY), blend(&Pose::rotation), std::clamp(blend(&Pose::alpha), 0.0, 1.0)};
}

bool MovieData::isValid() const
{
    // The lower bound on the frame rate also matters to Clip::playSounds(), which divides by it.
    if (!within(width, 1, MAX_SIDE) || !within(height, 1, MAX_SIDE) || !within(frameRate, 1, MAX_FRAME_RATE) ||
        clips.isEmpty() || !std::ranges::all_of(drawings, SvgDrawing::isSafe) ||
        !std::ranges::all_of(texts, isValidText))
        return false;
    for (qsizetype i = 0; i < clips.size(); ++i) {
        if (!isValidTimeline(*this, i))
            return false;
    }
    return unfoldsModestly(*this);
}
