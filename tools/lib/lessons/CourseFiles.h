#pragma once

#include "lessons/Dictionary.h"
#include "lessons/Illustrator.h"

namespace tools {

/// Writes the starter course into data/, the others as packages into www/ with their catalogue,
/// and the database and packs of all course characters.
void writeCourseFiles(const Curriculum& curriculum, const Dictionary& dictionary, const Illustrator& illustrator);

/// Characters that make no word in the place of the other character of `word`, for the shake game to offer beside it.
QString wrongAnswers(QChar hanzi, const QString& word);

} // namespace tools
