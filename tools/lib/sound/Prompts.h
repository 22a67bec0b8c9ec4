#pragma once

#include "sound/Speech.h"

#include <QMap>

namespace tools::speech {

/// Reads a file below the project's root whose lines are "name | voice | text | pinyin". Throws BuildError.
QMap<QString, Utterance> readPrompts(const QString& file);

} // namespace tools::speech
