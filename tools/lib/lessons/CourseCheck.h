#pragma once

#include "lessons/Dictionary.h"
#include "lessons/Illustrator.h"

namespace tools {

/// Throws BuildError at the first character without strokes, at pinyin that does not fit its text, at a syllable
/// that contradicts the word it stands in, and at stroke names that differ from the reviewed ones.
void checkCourses(const Curriculum& curriculum, const Dictionary& dictionary);

/// What the build speaks besides the courses: the prompts, the words of the videos and of the brand films.
QList<speech::Utterance> spokenTexts();

/// Throws BuildError, at the text's origin, at a syllable that its character is not read with or that contradicts the
/// word it stands in, as for the courses. A gap like "%1", which a video fills, divides the words around it.
void checkSpokenTexts(const QList<speech::Utterance>& texts, const Dictionary& dictionary);

/// Throws BuildError at a character whose picture shows the picture of another character of its course,
/// which a child, or the card match, could take for that one.
void checkPictures(const Curriculum& curriculum, const Illustrator& illustrator);

} // namespace tools
