#pragma once

#include "lessons/Dictionary.h"

namespace tools {

/// Throws BuildError at the first character without strokes, and at pinyin that does not fit its text.
void checkCourses(const Curriculum& curriculum, const Dictionary& dictionary);

} // namespace tools
