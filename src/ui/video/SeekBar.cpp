/*
 * Draws a rounded track with a translucent fill and a knob, and turns pointer movement into a
 * progress from 0 to MAX. Pressing only begins a drag; the progress follows with the first move or
 * the release. A drag and a caller's setProgress meet in the same method, which moves fill and
 * knob together, while the events are sent by the pointer handlers alone. The segments are painted
 * on the track beneath the fill and so show through it.
 */
#include "ui/video/SeekBar.h"

#include "base/CustomEvent.h"
#include "platform/display/Stage.h"
#include "ui/Palette.h"
#include "ui/Symbols.h"

namespace {

constexpr quint32 BACKGROUND_COLOR = 0x999999;
constexpr quint32 FOREGROUND_COLOR = 0xA935FF;
constexpr quint32 MARK_COLOR = 0x39B54A;
constexpr double FILL_ALPHA = 0.8;
constexpr double CORNER_RADIUS = 10;
constexpr QPointF KNOB_OFFSET(-2, -5);
/// The bar can be grabbed this far above and below itself.
constexpr int GRAB_MARGIN = 21;

} // namespace

SeekBar::SeekBar(int w, int h) : BaseUI(w, h), _track(add<Node>()), _fill(_track->add<Node>())
{
    setName("seekBar");
    setPointerMode(PointerMode::Whole);
    // The invisible area makes a thin bar easy to hit: one 20 high can be grabbed over a height of
    // 62.
    graphics().fillRect(QRectF(0, -GRAB_MARGIN, w, h + 2 * GRAB_MARGIN), Qt::transparent);

    const auto rounding = make<Node>();
    rounding->graphics().fillRect(QRectF(0, 0, w, h), Qt::black, CORNER_RADIUS);
    // Set on the track, the mask rounds the fill inside it as well. The knob is a child of the bar
    // itself and is not cut.
    _track->setMask(rounding);
    _fill->graphics().fillRect(QRectF(0, 0, w, h), rgb(FOREGROUND_COLOR, FILL_ALPHA));
    _seekPoint = makeSymbol("BetweenSeek");
    addChild(_seekPoint);
    setBetweenList({}, 0);
    setProgress(0);

    listen(*this, Pointer::Down, [this] {
        _isDragging = true;
        Stage::get().pointer().forbidSwipe();
        dispatch(CustomEvent::UPDATE_PROGRESS_START);
    });
    // Move and Up are heard on the stage, so a drag goes on when the finger leaves the bar.
    // _isDragging sorts out pointers that were not pressed here.
    listen(Stage::get(), Pointer::Move, [this](const PointerEvent& e) {
        if (!_isDragging)
            return;
        followPointer(e);
        dispatch(CustomEvent::UPDATE_PROGRESS, {._info = _progress});
    });
    listen(Stage::get(), Pointer::Up, [this](const PointerEvent& e) {
        if (!std::exchange(_isDragging, false))
            return;
        followPointer(e);
        dispatch(CustomEvent::UPDATE_PROGRESS_END, {._info = _progress});
    });
}

void SeekBar::followPointer(const PointerEvent& e)
{
    // On a bar 500 wide, a pointer at 125 gives 250. Positions beyond either end count as that
    // end.
    setProgress(static_cast<int>(std::clamp<double>(fromStage(e.position).x(), 0, _width) * MAX / _width));
}

void SeekBar::setProgress(int progress)
{
    _progress = std::clamp(progress, 0, MAX);
    const int filled = _width * _progress / MAX;
    _fill->setWidth(filled);
    _seekPoint->setPosition(KNOB_OFFSET + QPointF(filled, 0));
}

void SeekBar::setBetweenList(const QList<BetweenInfo>& segments, int totalTime)
{
    Graphics& track = _track->graphics();
    track.clear();
    track.fillRect(QRectF(0, 0, _width, _height), rgb(BACKGROUND_COLOR));
    if (totalTime <= 0)
        return;

    // With a width of 500 and a total of 60000 ms, a segment from 15000 to 30000 covers 125 to
    // 250. A time past the end falls on the right edge.
    const auto xAt = [&](int time) { return static_cast<int>(qint64{_width} * std::min(time, totalTime) / totalTime); };
    for (const BetweenInfo& segment : segments) {
        const int left = xAt(segment._startTime);
        const int right = xAt(segment._endTime);
        // A segment too short to cover a whole pixel is left out, along with its edge lines.
        if (!segment.visible || right <= left)
            continue;
        track.fillRect(QRectF(left, 0, right - left, _height), rgb(MARK_COLOR));
        for (const int edge : {left, right})
            track.fillRect(QRectF(edge - 1, 0, 2, _height), rgb(Palette::WHITE));
    }
}
