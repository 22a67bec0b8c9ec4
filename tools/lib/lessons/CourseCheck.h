#pragma once

#include "lessons/Dictionary.h"
#include "lessons/Illustrator.h"

namespace tools {

/// Throws BuildError at the first character without strokes, at pinyin that does not fit its text, at a syllable
/// that contradicts the word it stands in, and at stroke names that differ from the reviewed ones.
void checkCourses(const Curriculum& curriculum, const Dictionary& dictionary);

/// Throws BuildError at a character whose picture shows the picture of another character of its course,
/// which a child, or the card match, could take for that one.
void checkPictures(const Curriculum& curriculum, const Illustrator& illustrator);

} // namespace tools
