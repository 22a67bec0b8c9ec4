#pragma once

#include "platform/movie/Clip.h"
#include "platform/sound/Mixer.h"

namespace tools {

/// Plays a movie frame by frame, without a stage or a sound, to take pictures of it. One at a time.
class Film {
public:
    /// `lead` names the clip whose frames are counted; empty for the root.
    explicit Film(const MovieData& data, const QString& lead = {});

    const Clip& root() const { return *_root; }
    /// Moves the lead clip on to `frame`, past any stop mark; the other clips play meanwhile.
    void windTo(int frame);
    /// What lies in `area` of the movie, scaled to `size`.
    QImage picture(const QRectF& area, QSize size, const QColor& background) const;
    /// Winds on through `frames` and draws `area` of each, side by side.
    QImage sheet(const QList<int>& frames, const QRectF& area);

private:
    Clock _clock{QDateTime()};
    Mixer _mixer{Mixer::Output::None};
    Ref<Clip> _root;
    Ref<Clip> _lead;
};

QByteArray toPng(const QImage& image);

} // namespace tools
