/*
 * Turns movie bytes into a shared Movie and builds nodes from it. fromFile() and fromBytes() give
 * null on failure, and load() does the same work later, from the event loop. createRoot() makes a
 * Clip, which calls createChild() when a layer appears, so nodes are built as frames need them.
 */
#include "platform/movie/Movie.h"

#include "platform/core/Files.h"
#include "platform/core/PerRun.h"
#include "platform/core/Trace.h"
#include "platform/display/SvgDrawing.h"
#include "platform/movie/Clip.h"
#include "platform/text/TextField.h"

namespace {

class DrawingNode final : public Node {
public:
    explicit DrawingNode(Ref<const Artwork> drawing) : _drawing(std::move(drawing)) {}

protected:
    Ref<const Artwork> content() const override { return _drawing; }

private:
    Ref<const Artwork> _drawing;
};

struct PendingLoads : Owner {};

} // namespace

Ref<Movie> Movie::fromBytes(const QByteArray& bytes)
{
    auto data = MovieData::decode(bytes);
    return data ? std::make_shared<Movie>(std::move(*data)) : nullptr;
}

Ref<Movie> Movie::fromFile(const QString& path)
{
    // An unreadable file becomes empty bytes, which decode() refuses for want of the magic, so
    // both failures end in the same null.
    auto movie = fromBytes(files::read(path).value_or(QByteArray()));
    if (!movie)
        trace("movie", "cannot load " + path);
    return movie;
}

Task Movie::load(const QString& path, const Callback<Ref<Clip>>& done)
{
    perRun<PendingLoads>().post([path, done] {
        const auto movie = done ? fromFile(path) : nullptr;
        done.finish(movie ? movie->createRoot() : nullptr);
    });
    return done.task();
}

Movie::Movie(MovieData data) : _data(std::move(data))
{
    std::vector<Ref<const SvgDrawing>> drawings;
    // The SVG bytes are moved out, so data().drawings is empty from here on and layers index
    // _drawings instead.
    for (const QByteArray& svg : std::exchange(_data.drawings, {}))
        _drawings.push_back(drawings.emplace_back(std::make_shared<SvgDrawing>(svg)));
    SvgDrawing::parseAhead(std::move(drawings));
}

Ref<Clip> Movie::createRoot() const
{
    // shared_from_this() throws unless a shared pointer owns the movie, as fromBytes() arranges.
    return make<Clip>(shared_from_this(), _data.clips.last());
}

Ref<Node> Movie::createChild(const MovieData::Layer& layer) const
{
    Ref<Node> node;
    // A named clip keeps the mode its constructor chose; the setPointerMode() at the end would
    // otherwise replace Button with Part.
    PointerMode mode = PointerMode::Part;
    switch (layer.kind) {
    case MovieData::Kind::Drawing:
        node = make<DrawingNode>(_drawings[layer.index]);
        break;
    case MovieData::Kind::Text: {
        const MovieData::Text& text = _data.texts[layer.index];
        node = make<TextField>(text.text, text.format, text.box);
        break;
    }
    case MovieData::Kind::Clip: {
        const MovieData::Timeline& timeline = _data.clips[layer.index];
        node = make<Clip>(shared_from_this(), timeline);
        // Code tells targets apart by name, so a clip without one is mere decoration.
        if (!layer.name.isEmpty())
            mode = node->pointerMode();
        break;
    }
    }
    node->setName(layer.name);
    node->setPointerMode(mode);
    return node;
}
