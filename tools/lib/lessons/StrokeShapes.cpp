#include "lessons/StrokeShapes.h"

#include "common/Tool.h"
#include "platform/core/Files.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPainterPath>
#include <QTransform>

namespace tools {
namespace {

/// The package draws in a square of 1024 whose y runs upwards and is 900 at the top.
constexpr double SCALE = StrokeShape::BOX / 1024.0;
const QTransform INTO_BOX(SCALE, 0, 0, -SCALE, 0, 900 * SCALE);

/// About how far apart the points of a stroke's middle lie. The tracing check needs them even.
constexpr double STEP = 30;

QPainterPath parsePath(const QString& commands)
{
    const QStringList items = commands.split(' ', Qt::SkipEmptyParts);
    qsizetype at = 0;
    const auto point = [&] {
        at += 2;
        return QPointF(items.value(at - 2).toDouble(), items.value(at - 1).toDouble());
    };
    QPainterPath path;
    while (at < items.size()) {
        const QString& command = items[at++];
        if (command == "M") {
            path.moveTo(point());
        } else if (command == "L") {
            path.lineTo(point());
        } else if (command == "Q") {
            const std::array points{point(), point()};
            path.quadTo(points[0], points[1]);
        } else if (command == "C") {
            const std::array points{point(), point(), point()};
            path.cubicTo(points[0], points[1], points[2]);
        } else if (command != "Z") {
            throw BuildError("the stroke package uses the unknown path command " + command);
        }
    }
    return path;
}

/// An outline that left the box would be open there, and its filling would run out.
QPoint withinBox(QPointF point)
{
    const auto clamp = [](double value) { return std::clamp(qRound(value), 0, StrokeShape::BOX - 1); };
    return {clamp(point.x()), clamp(point.y())};
}

QPolygon outlineOf(const QString& commands)
{
    QPolygon outline;
    for (const QPointF exact : parsePath(commands).toSubpathPolygons(INTO_BOX).value(0)) {
        if (const QPoint point = withinBox(exact); outline.isEmpty() || point != outline.last())
            outline << point;
    }
    if (outline.size() > 1 && outline.first() == outline.last())
        outline.removeLast();
    return outline;
}

QPolygon middleOf(const QJsonArray& median)
{
    QPolygonF points;
    for (const auto& point : median)
        points << INTO_BOX.map(QPointF(point[0].toDouble(), point[1].toDouble()));
    QPainterPath way;
    way.addPolygon(points);

    const int steps = std::max(2, qRound(way.length() / STEP));
    QPolygon middle;
    for (int step = 0; step < steps; ++step)
        middle << withinBox(way.pointAtPercent(static_cast<double>(step) / steps));
    return middle << withinBox(points.last());
}

} // namespace

QList<StrokeShape> strokeShapes(QChar hanzi)
{
    const auto file = files::read(packagePath(QString("strokes/%1.json").arg(hanzi)));
    const QJsonDocument drawing = QJsonDocument::fromJson(file.value_or(QByteArray()));
    QList<StrokeShape> shapes;
    for (const auto& outline : drawing["strokes"].toArray())
        shapes << StrokeShape{outlineOf(outline.toString()), middleOf(drawing["medians"][shapes.size()].toArray())};
    return shapes;
}

} // namespace tools
