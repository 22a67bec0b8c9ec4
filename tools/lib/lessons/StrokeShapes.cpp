#include "lessons/StrokeShapes.h"

#include "common/SourceLine.h"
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

/// The characters that the package draws in another order than schools write them, by character.
const QHash<QChar, SourceLine>& writingOrders()
{
    static const auto ORDERS = [] {
        QHash<QChar, SourceLine> orders;
        for (const SourceLine& line : readLines("content/dictionary/stroke-order.txt"))
            orders[line.text[0]] = line;
        return orders;
    }();
    return ORDERS;
}

/// The package's strokes as the line lists them, by their numbers in the package; a stroke whose number has a
/// minus sign is written from the end where the package begins it.
QList<StrokeShape> reordered(const QList<StrokeShape>& drawn, const SourceLine& order)
{
    const QStringList numbers = order.words().mid(1);
    QList<StrokeShape> shapes;
    QSet<int> taken;
    for (const QString& number : numbers) {
        const bool backwards = number.startsWith('-');
        const int stroke = std::abs(number.toInt()) - 1;
        if (stroke < 0 || stroke >= drawn.size() || taken.contains(stroke))
            order.fail(QString("%1 is not one of the %2 strokes of %3, or is listed twice")
                           .arg(number)
                           .arg(drawn.size())
                           .arg(order.text[0]));
        taken << stroke;
        shapes << drawn[stroke];
        if (backwards)
            std::ranges::reverse(shapes.last().middle);
    }
    if (shapes.size() != drawn.size())
        order.fail(QString("%1 is drawn with %2 strokes").arg(order.text[0]).arg(drawn.size()));
    return shapes;
}

} // namespace

QList<StrokeShape> strokeShapes(QChar hanzi)
{
    const auto file = files::read(packagePath(QString("strokes/%1.json").arg(hanzi)));
    const QJsonDocument drawing = QJsonDocument::fromJson(file.value_or(QByteArray()));
    QList<StrokeShape> shapes;
    for (const auto& outline : drawing["strokes"].toArray())
        shapes << StrokeShape{outlineOf(outline.toString()), middleOf(drawing["medians"][shapes.size()].toArray())};
    if (const auto order = writingOrders().find(hanzi); order != writingOrders().end())
        return reordered(shapes, *order);
    return shapes;
}

} // namespace tools
