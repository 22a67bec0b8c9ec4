#pragma once

#include <QPolygon>

namespace tools {

/// One stroke of a character, in a square box whose origin is its top left corner.
struct StrokeShape {
    static constexpr int BOX = 450;

    QPolygon outline;
    /// The way of the pen, in even steps that a finger can follow. Its second point lies inside the outline.
    QPolygon middle;
};

/// A character's strokes in writing order; none when the stroke package lacks it. Any thread may call.
QList<StrokeShape> strokeShapes(QChar hanzi);

} // namespace tools
