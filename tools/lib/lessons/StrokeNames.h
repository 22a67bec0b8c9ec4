#pragma once

#include "common/SourceLine.h"
#include "lessons/Course.h"
#include "lessons/StrokeShapes.h"

namespace tools {

/// One code of content/stroke-names.txt for each of a character's strokes. Any thread may call.
/// Throws BuildError when names and shapes differ in number.
QString strokeCodes(QChar hanzi, const QList<StrokeShape>& shapes);

/// The full name that a code stands for, like "竖折 shù zhé".
Phrase strokeName(QChar code);

/// The reviewed stroke names of the course characters, as content/dictionary/course-strokes.txt holds them.
QList<SourceLine> courseStrokes();

/// Throws BuildError at the first course character that `table` lacks, or whose built stroke names differ from the
/// names that its line of `table` gives: the character, then the name of each stroke.
void checkCourseStrokes(const Curriculum& curriculum, const QList<SourceLine>& table);

} // namespace tools
