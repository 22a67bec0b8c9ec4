#pragma once

#include "art/ArtLibrary.h"
#include "sound/Speech.h"

#include <QMap>

namespace tools::video {

/// The films of the brand pages, told by the tiger and the teacher over the templates of art/video/brand.xml.
struct BrandFilm {
    static constexpr auto WORDS = "content/brand-films.txt";
    static constexpr QSize SIZE{960, 540};

    /// The file's name on the server, in the folder upload/video/.
    QString file;
    /// Templates of art/video/brand.xml, each also the name of its words.
    QStringList scenes;

    /// The brand movie, which the app plays itself, and the two videos for the system's player.
    static const QList<BrandFilm>& all();

    /// Throws BuildError.
    MovieData make(const QMap<QString, speech::Utterance>& words, const ArtLibrary& library) const;
};

/// Plays a movie from its first frame to its last into an MP4 of H.264 and AAC, through ffmpeg. Throws BuildError.
QByteArray toMp4(const MovieData& movie);

} // namespace tools::video
