#pragma once

#include "art/ArtLibrary.h"
#include "video/Script.h"
#include "video/Subject.h"

namespace tools::video {

/// A lesson on one character in fourteen scenes, drawn by the templates of art/video/lesson.xml.
struct CharacterVideo {
    /// Throws BuildError. Any thread may call.
    static CharacterVideo make(const Subject& subject, const Script& script, const ArtLibrary& library);

    MovieData movie;
    /// When each scene begins, and at last the length of the whole, in milliseconds.
    QList<int> bounds;
};

} // namespace tools::video
