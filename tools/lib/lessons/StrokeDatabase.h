#pragma once

#include "lessons/Dictionary.h"

namespace tools {

/// strokes.db: for every character of the dictionary, its strokes and the facts that the stroke page shows.
QByteArray strokeDatabase(const Dictionary& dictionary);

} // namespace tools
