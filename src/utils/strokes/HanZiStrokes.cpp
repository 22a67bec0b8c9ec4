/*
 * Draws on separate layers for outlines, trail and guide, and on a picture for the brush, so that
 * each can be wiped alone. analyzeObject() loads the strokes that the rest works on. One timer
 * serves both the guide and the demonstration, so starting either ends the other. The
 * demonstration keeps its place in _strokescnt and _inlinecnt: a tick paints around one point of
 * the middle line, and a finished stroke is redrawn as a filled outline before the next begins.
 */
#include "utils/strokes/HanZiStrokes.h"

#include "utils/sound/SoundPlayer.h"
#include "utils/store/HanZiDataUtil.h"

#include <QLineF>

namespace {

constexpr auto TICK = 100ms;

constexpr double OUTLINE_WIDTH = 2;
constexpr double TRAIL_WIDTH = 20;
constexpr double GUIDE_WIDTH = 1;
constexpr double DASH = 10;
constexpr double ARROW_LENGTH = 12;
constexpr double ARROW_SPREAD = 30;

// Dashes and gaps are both DASH long, and the last dash is cut at the line's end: a length of 25
// gives 0 to 10 and 20 to 25. With length 0 the loop never runs, so nothing is divided by 0.
void addDashes(QPainterPath& path, const QLineF& line)
{
    const double length = line.length();
    for (int dash = 0; dash * 2 * DASH < length; ++dash) {
        const double start = dash * 2 * DASH;
        path.moveTo(line.pointAt(start / length));
        path.lineTo(line.pointAt(std::min(start + DASH, length) / length));
    }
}

void addArrowHead(QPainterPath& path, QPointF from, QPointF tip)
{
    // Points from the tip back along the line, so that both barbs trail behind it.
    const double backwards = QLineF(tip, from).angle();
    path.moveTo(tip + QLineF::fromPolar(ARROW_LENGTH, backwards - ARROW_SPREAD).p2());
    path.lineTo(tip);
    path.lineTo(tip + QLineF::fromPolar(ARROW_LENGTH, backwards + ARROW_SPREAD).p2());
}

} // namespace

HanZiStrokes::HanZiStrokes()
    : _strokesSp(add<Node>()), _circleMask(add<Node>()), _inlineSprite(add<Node>()), _bm(add<Picture>())
{
    graphics().fillRect(BOX, Qt::transparent);
    setPointerMode(PointerMode::Whole);
    for (const auto& layer : children())
        layer->setOrnament(true); // A trail along the edge must not change the size.
}

bool HanZiStrokes::analyzeObject(const QString& hanzi)
{
    HanZiDataUtil& database = HanZiDataUtil::getInstance();
    const auto row = database.getStrokeByHZ(hanzi);
    if (!row)
        return false;
    const auto facts = database.getHzBaseByHZ(hanzi);
    // Comes after the lookup, so that a failure leaves the old character as it is. It also stops a
    // running demonstration, whose counters belong to the old strokes.
    clearLcd();
    bs_char = facts ? facts->bs_char : QString();
    mStrokes = Strokes::parse(row->strokes_nums, row->point);
    return true;
}

void HanZiStrokes::clearLcd()
{
    stopGuide();
    _strokesSp->graphics().clear();
    _bm->setImage({});
    clearFill();
}

void HanZiStrokes::stopTimer()
{
    _timer.cancel();
    _isPlayDemo = false;
}

void HanZiStrokes::drawOutLine(int select, quint32 cl, quint32 cl2)
{
    if (!hasStroke(select))
        return;
    QPainterPath outline;
    outline.addPolygon(QPolygon(mStrokes[select].outlinePoints).toPolygonF());
    outline.closeSubpath();
    // The fill comes first; it would otherwise cover the inner half of the line.
    _strokesSp->graphics().fillPath(outline, rgb(cl2));
    _strokesSp->graphics().strokePath(outline, rgb(cl), OUTLINE_WIDTH);
}

void HanZiStrokes::drawAllOutLine(quint32 cl, quint32 cl2)
{
    _strokesSp->graphics().clear();
    for (int i = 0; i < totals(); ++i)
        drawOutLine(i, cl, cl2);
}

void HanZiStrokes::fillBox1(QPointF pt1, QPointF pt2)
{
    _circleMask->graphics().strokeLine(pt1, pt2, rgb(CL_R), TRAIL_WIDTH);
}

void HanZiStrokes::clearFill()
{
    _circleMask->graphics().clear();
}

void HanZiStrokes::flashInLine(int select, quint32 cl)
{
    if (!hasStroke(select))
        return;
    stopTimer();
    // Holds its own copy of the middle line, so the ticks do not depend on mStrokes. With 4 points
    // the count runs 1, 2, 3, 0, and the 0 is a blank tick between two runs.
    _timer = every(TICK, [this, line = mStrokes[select].inlinePoints, cl, count = 0]() mutable {
        if (++count >= line.size())
            count = 0;
        drawGuide(line, count, cl);
    });
}

void HanZiStrokes::stopGuide()
{
    stopTimer();
    _inlineSprite->graphics().clear();
}

void HanZiStrokes::drawGuide(const QList<QPoint>& line, int count, quint32 cl)
{
    _inlineSprite->graphics().clear();
    if (count == 0)
        return;
    QPainterPath guide;
    for (int i = 1; i <= count; ++i)
        addDashes(guide, QLine(line[i - 1], line[i]));
    addArrowHead(guide, line[count - 1], line[count]);
    _inlineSprite->graphics().strokePath(guide, rgb(cl), GUIDE_WIDTH);
}

void HanZiStrokes::playDemo()
{
    clearLcd();
    drawAllOutLine();
    _isPlayDemo = true;
    beginDemoStroke(0);
    _timer = every(TICK, [this] {
        if (!_isPaused)
            stepDemo();
    });
}

void HanZiStrokes::beginDemoStroke(int index)
{
    _strokescnt = index;
    _inlinecnt = 0;
    if (!hasStroke(index))
        return;
    // fillBox() returns only unmarked pixels, so marks left by an earlier demonstration would keep
    // the stroke from being painted again.
    mStrokes[index].clearBrush();
    if (index < bs_char.size())
        SoundPlayer::playSound(QString("data/sound/bh/%1.mp3").arg(bs_char[index]));
}

void HanZiStrokes::stepDemo()
{
    // Past the last stroke, or for a character without any. isPlayDemo() stays true until this
    // tick.
    if (!hasStroke(_strokescnt)) {
        stopTimer();
        return;
    }
    Strokes& stroke = mStrokes[_strokescnt];
    if (_inlinecnt < stroke.inlineTotals())
        paint(stroke, stroke.inlinePoints[_inlinecnt++]);

    // Waits for silence rather than for the name's end, which never comes when it is missing or cut off.
    if (_inlinecnt == stroke.inlineTotals() && !SoundPlayer::isSpeaking()) {
        _bm->setImage({}); // The filled outline takes over, and is sharp at any scale.
        drawOutLine(_strokescnt, CL_EEE, CL_R);
        beginDemoStroke(_strokescnt + 1);
    }
}

void HanZiStrokes::paint(Strokes& stroke, QPoint brush)
{
    QImage image = _bm->image();
    // No image means a new stroke, since stepDemo() removes that of the finished one. The image
    // covers just the stroke's area: with its corner at (100, 50), pixel (120, 60) lands at (20,
    // 10).
    if (image.isNull()) {
        image = QImage(stroke.area().size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    }
    for (const QPoint pixel : stroke.fillBox(brush))
        image.setPixel(pixel - stroke.area().topLeft(), CL_R);
    _bm->setPosition(stroke.area().topLeft());
    _bm->setImage(image);
}
