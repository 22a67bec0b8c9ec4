#pragma once

#include "art/ArtLibrary.h"
#include "sound/Speech.h"

namespace tools::video {

/// The series movie: the tiger cub greets the child and brings in its friends, drawn by the templates of
/// art/video/series.xml. It plays once and stays on its last frame.
struct SeriesMovie {
    /// Where the server hands it out, below the build's output.
    static constexpr auto PATH = "www/app/drov/upload/video/hml";

    /// Throws BuildError.
    static MovieData make(const ArtLibrary& library);
    /// Everything that it says, in order.
    static QList<speech::Utterance> words();
};

} // namespace tools::video
