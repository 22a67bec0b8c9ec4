#pragma once

#include "sound/Audio.h"

#include <QHash>

namespace tools::music {

struct Note {
    double hertz = 0;
    double endHertz = 0; ///< Where the pitch has slid to when the note ends.
    double seconds = 0;
};

/// A sound made of sine waves and a band of noise, each dying away at its own pace.
struct Instrument {
    struct Partial {
        double ratio = 1; ///< Of the note's pitch.
        double gain = 1;
        double decay = 1; ///< Seconds in which it falls to about a third.
    };

    static const Instrument* find(const QString& name);

    audio::Samples play(const Note& note) const;

    std::vector<Partial> partials;
    Partial noise = {.gain = 0};
    double attack = 0.003;
    /// How long it rings on after the note's end.
    double release = 0.3;
    /// The pitch wavers by this share.
    double vibrato = 0;
    /// The pitch starts too high by this share and falls at once, like a struck skin.
    double thump = 0;
};

} // namespace tools::music
