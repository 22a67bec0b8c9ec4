#include "utils/strokes/Strokes.h"

#include <QPolygon>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <stack>

namespace {

// Far beyond any real character; they bound the time and memory that a broken row can cost.
constexpr int MOST_STROKES = 100;
constexpr int MOST_POINTS = 2000;
constexpr int FARTHEST_COORDINATE = 2 * Strokes::ORG_WIDTH;

constexpr QRect BOX(0, 0, Strokes::ORG_WIDTH, Strokes::ORG_HEIGHT);
constexpr int BRUSH_RADIUS = 32;

/// Reads the items of a point list one after the other.
class PointReader {
public:
    explicit PointReader(QStringView text) : _rest(text) {}

    /// A run of counts, and then the points that they announce.
    std::vector<QList<QPoint>> readLines(int count)
    {
        std::vector<QList<QPoint>> lines(count);
        for (auto& line : lines)
            line.resize(std::max(0, next(MOST_POINTS)));
        for (auto& line : lines) {
            for (QPoint& point : line) {
                point.setX(next(FARTHEST_COORDINATE));
                point.setY(next(FARTHEST_COORDINATE));
            }
        }
        return lines;
    }

private:
    /// The sign and leading digits of the next item, at most `limit` away from 0.
    int next(int limit)
    {
        const qsizetype comma = _rest.indexOf(u',');
        QStringView item = (comma < 0 ? _rest : _rest.first(comma)).trimmed();
        _rest = comma < 0 ? QStringView() : _rest.sliced(comma + 1);

        const bool isNegative = item.startsWith(u'-');
        if (isNegative || item.startsWith(u'+'))
            item = item.sliced(1);
        int value = 0;
        for (const QChar digit : item) {
            if (digit < u'0' || digit > u'9')
                break;
            value = std::min(value * 10 + digit.digitValue(), limit);
        }
        return isNegative ? -value : value;
    }

    QStringView _rest;
};

/// Visits the pixels from `from` up to, but without, `to`, as long as `visit` answers true.
template <class Visit>
void walkLine(QPoint from, QPoint to, Visit visit)
{
    const QPoint way = to - from;
    const int steps = std::max(std::abs(way.x()), std::abs(way.y()));
    if (steps == 0)
        return;
    const QPointF step = QPointF(way) / steps;
    QPointF at = from;
    for (int i = 0; i < steps; ++i, at += step) {
        if (!visit(at.toPoint()))
            return;
    }
}

/// The stroke's bounds; the whole box when its fill begins outside the contour and so runs out.
QRect maskArea(const QList<QPoint>& outline, const QList<QPoint>& middle)
{
    if (middle.size() > 1 && !QPolygon(outline).containsPoint(middle[1], Qt::OddEvenFill))
        return BOX;
    return QPolygon(outline + middle).boundingRect() & BOX;
}

} // namespace

std::vector<Strokes> Strokes::parse(int count, QStringView pointList)
{
    count = std::clamp(count, 0, MOST_STROKES);
    PointReader reader(pointList);
    const auto outlines = reader.readLines(count);
    const auto middles = reader.readLines(count);

    std::vector<Strokes> strokes;
    strokes.reserve(count);
    for (int i = 0; i < count; ++i)
        strokes.emplace_back(outlines[i], middles[i]);
    return strokes;
}

Strokes::Strokes(QList<QPoint> outline, QList<QPoint> middle)
    : outlinePoints(std::move(outline)), inlinePoints(std::move(middle)), _area(maskArea(outlinePoints, inlinePoints)),
      pColor(static_cast<size_t>(_area.width()) * _area.height())
{
    drawStrokes(TYPE_OUTLINE);
    // The first point may lie on the contour. The fill comes before the middle line, which would dam it.
    if (inlineTotals() > 1)
        toFill4(inlinePoints[1], TYPE_FILL);
    for (int i = 1; i < inlineTotals(); ++i)
        drawLine(inlinePoints[i - 1], inlinePoints[i], TYPE_INLINE);
}

void Strokes::setPixel(QPoint pixel, Type type)
{
    if (isInMask(pixel))
        pColor[indexOf(pixel)] |= type;
}

void Strokes::drawLine(QPoint from, QPoint to, Type type)
{
    walkLine(from, to, [&](QPoint pixel) {
        setPixel(pixel, type);
        return true;
    });
}

void Strokes::drawStrokes(Type type)
{
    for (qsizetype i = 0; i < outlinePoints.size(); ++i)
        drawLine(outlinePoints[i], outlinePoints[(i + 1) % outlinePoints.size()], type);
}

void Strokes::toFill4(QPoint seed, Type type)
{
    std::stack<QPoint, std::vector<QPoint>> pending;
    const auto claim = [&](QPoint pixel) {
        if (isInMask(pixel) && getPixel(pixel) == TYPE_NONE) {
            setPixel(pixel, type);
            pending.push(pixel);
        }
    };
    claim(seed);
    while (!pending.empty()) {
        const QPoint pixel = pending.top();
        pending.pop();
        for (const QPoint side : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)})
            claim(pixel + side);
    }
}

QList<QPoint> Strokes::fillBox(QPoint centre)
{
    QList<QPoint> painted;
    const auto paint = [&](QPoint pixel) {
        const int flags = getPixel(pixel);
        if (flags != TYPE_NONE && !(flags & TYPE_FILL_FILL)) {
            setPixel(pixel, TYPE_FILL_FILL);
            painted << pixel;
        }
        return flags != TYPE_NONE;
    };
    // Rays go to the brush's rim, sampled in half units so that they leave no gaps between them.
    for (int row = -2 * BRUSH_RADIUS; row <= 2 * BRUSH_RADIUS; ++row) {
        for (int column = -2 * BRUSH_RADIUS; column <= 2 * BRUSH_RADIUS; ++column) {
            const QPointF offset(column / 2.0, row / 2.0);
            if (std::abs(QPointF::dotProduct(offset, offset) - BRUSH_RADIUS * BRUSH_RADIUS) >= BRUSH_RADIUS)
                continue;
            const QPoint rim(qFloor(centre.x() + offset.x()), qFloor(centre.y() + offset.y()));
            if (BOX.contains(rim))
                walkLine(centre, rim, paint);
        }
    }
    return painted;
}

void Strokes::clearBrush()
{
    for (quint8& flags : pColor)
        flags &= ~TYPE_FILL_FILL;
}
