#pragma once

#include "sound/Speech.h"

#include <QMap>

namespace tools::speech {

/// Reads lines "name | voice | text | pinyin" of the file. Throws BuildError.
QMap<QString, Utterance> parsePrompts(const QString& text, const QString& file);
/// The same for a file below the project's root.
QMap<QString, Utterance> readPrompts(const QString& file);

} // namespace tools::speech
