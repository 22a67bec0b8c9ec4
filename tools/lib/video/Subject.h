#pragma once

#include "art/ArtLibrary.h"
#include "lessons/Radicals.h"
#include "lessons/StrokeNames.h"

namespace tools::video {

/// All that a video teaches about one character.
struct Subject : Character {
    explicit Subject(const Character& character);

    /// Differs whenever anything that the video shows or says of the character does.
    QByteArray fingerprint(const ArtLibrary& library) const;

    Composition composition;
    QList<StrokeShape> strokes;
    QList<Phrase> strokeNames;
};

} // namespace tools::video
