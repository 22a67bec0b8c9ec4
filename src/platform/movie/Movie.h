#pragma once

#include "platform/movie/MovieData.h"

class Clip;

/// A loaded movie, from which any number of clips can be made.
class Movie : public std::enable_shared_from_this<Movie> {
public:
    /// Null unless `bytes` is a valid movie.
    static Ref<Movie> fromBytes(const QByteArray& bytes);
    static Ref<Movie> fromFile(const QString& path);

    /// Reads a movie file and reports its root clip, or null, from the event loop.
    static Task load(const QString& path, const Callback<Ref<Clip>>& done);

    /// `data` must be valid.
    explicit Movie(MovieData data);

    const MovieData& data() const { return _data; }
    QSize size() const { return {_data.width, _data.height}; }
    int frameRate() const { return _data.frameRate; }

    /// A fresh root clip, playing from its first frame.
    Ref<Clip> createRoot() const;
    Ref<Node> createChild(const MovieData::Layer& layer) const;

private:
    MovieData _data;
    std::vector<Ref<const Artwork>> _drawings;
};
