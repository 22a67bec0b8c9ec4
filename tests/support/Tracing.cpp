/*
 * Turns lines of points into pointer events on a rig. Points are sampled in the drawing's own box,
 * mapped to the screen one by one, and sent as a press, moves and a release.
 */
#include "support/Tracing.h"

#include "ui/Global.h"

QList<QPointF> fingerAlong(const QList<QPoint>& line, double step)
{
    QPainterPath path;
    path.addPolygon(QPolygon(line).toPolygonF());
    QList<QPointF> points;
    for (int i = 0; i * step < path.length(); ++i)
        points << path.pointAtPercent(path.percentAtLength(i * step));
    // The loop may stop short of the end, so the end is added by itself: 50 units in steps of 20
    // give 0, 20, 40 and then the last point.
    return points << line.last();
}

QPointF drawThrough(Rig& rig, const HanZiStrokes& drawing, const QList<QPointF>& points)
{
    const auto onScreen = [&](QPointF point) {
        const QPointF pixels = Global::__uic->fromStage(drawing.toStage(point));
        return QPointF(pixels.x() / Global::__scaleX, pixels.y() / Global::__scaleY);
    };
    rig.pointerDown(onScreen(points.first()));
    for (const QPointF point : points.sliced(1))
        rig.pointerMove(onScreen(point));
    return onScreen(points.last());
}

void traceStroke(Rig& rig, const HanZiStrokes& drawing, int stroke)
{
    rig.pointerUp(drawThrough(rig, drawing, fingerAlong(drawing.mStrokes.at(stroke).inlinePoints, 20)));
}
