#pragma once

#include "lessons/Dictionary.h"

namespace tools {

/// The standard readings of the dictionary's characters, the main one first, with their frequency but no words.
QHash<QChar, QList<Reading>> unihanReadings();

} // namespace tools
