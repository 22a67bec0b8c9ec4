#pragma once

#include "lessons/Illustrator.h"

namespace tools {

/// Writes what the server hands out about the courses' cards and characters: the spoken stories, the texts on
/// shape and use, and the calendar's pages, each with a list in JSON.
void writeSite(const Curriculum& curriculum, const Illustrator& illustrator);

} // namespace tools
