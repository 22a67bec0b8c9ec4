#pragma once

#include "support/Rig.h"
#include "utils/strokes/HanZiStrokes.h"

/// Where a finger is seen that follows `line` in steps of `step` units, both ends included.
QList<QPointF> fingerAlong(const QList<QPoint>& line, double step);

/// Presses at the first of `points`, given in the box of `drawing`, and moves through the rest.
/// Returns where the pointer is then, in design units; it is still down.
QPointF drawThrough(Rig& rig, const HanZiStrokes& drawing, const QList<QPointF>& points);

/// Writes one stroke as a careful child would.
void traceStroke(Rig& rig, const HanZiStrokes& drawing, int stroke);
