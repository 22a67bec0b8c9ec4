#pragma once

#include "lessons/Course.h"
#include "lessons/StrokeShapes.h"

namespace tools {

/// One code of content/stroke-names.txt for each of a character's strokes. Any thread may call.
/// Throws BuildError when names and shapes differ in number.
QString strokeCodes(QChar hanzi, const QList<StrokeShape>& shapes);

/// The full name that a code stands for, like "竖折 shù zhé".
Phrase strokeName(QChar code);

} // namespace tools
