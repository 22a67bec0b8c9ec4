#pragma once

#include "art/Placement.h"

namespace tools {

/// Turns a <movie> or <symbol> whose templates have been expanded into a valid movie, or throws BuildError.
MovieData buildMovie(const Element& root, const std::function<QByteArray(const QString&)>& soundNamed);

} // namespace tools
