#pragma once

#include "common/SourceLine.h"
#include "music/Instrument.h"

namespace tools::music {

/// A piece of music or a sound effect. The notation is described at the top of content/sounds/effects.txt.
struct Score {
    /// A note, placed by steps of the piece.
    struct Event {
        int step = 0;
        int steps = 1;
        double hertz = 0;
        double endHertz = 0;
    };

    struct Part {
        const Instrument* instrument = nullptr;
        float volume = 1;
        int steps = 0;
        std::vector<Event> events;
    };

    /// The pieces of one file. Throws BuildError.
    static std::vector<Score> parse(const QList<SourceLine>& lines);

    /// What still rings at the end of a loop is heard at its beginning, so that it has no seam.
    audio::Samples render() const;

    QString name;
    /// Its lines as they were written.
    QString source;
    double stepSeconds = 0;
    float loudness = 0;
    /// How much of the room is heard.
    float echo = 0;
    bool loops = false;
    std::vector<Part> parts;
};

} // namespace tools::music
