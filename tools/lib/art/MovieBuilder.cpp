/*
 * Turns an expanded element tree into MovieData, whose clips, drawings, texts and sounds are flat
 * tables that refer to one another by index. buildMovie() starts a ClipBuilder for the root; every
 * clip or group that needs a node gets a builder of its own, all writing into the same movie.
 * Within a builder, add() makes layers and gathers still shapes in a batch, which is flushed
 * before any other layer to keep the stacking order. finish() appends a timeline after those
 * inside it, so the root comes last.
 */
#include "art/MovieBuilder.h"

#include "art/SvgWriter.h"
#include "platform/display/SvgDrawing.h"
#include "platform/sound/Sound.h"
#include "platform/text/TextLayout.h"

#include <cmath>

namespace tools {
namespace {

using Kind = MovieData::Kind;
using Layer = MovieData::Layer;
using SoundSource = std::function<QByteArray(const QString&)>;

template <class T>
int indexIn(QList<T>& table, const T& value)
{
    // Equal values share one entry, so a drawing or sound used many times is stored once.
    if (!table.contains(value))
        table << value;
    return static_cast<int>(table.indexOf(value));
}

template <class T>
T oneOf(const Element& element, const QString& attribute, const QString& fallback, const QMap<QString, T>& choices)
{
    const QString chosen = element.value(attribute, fallback);
    if (!choices.contains(chosen))
        element.fail(QString("%1 is one of: %2").arg(attribute, choices.keys().join(", ")));
    return choices[chosen];
}

quint32 colourOf(const Element& element, const QString& text)
{
    const QColor colour(text);
    if (!colour.isValid())
        element.fail(QString("'%1' is no colour").arg(text));
    return colour.rgb() & RGB_MASK;
}

TextFormat formatOf(const Element& text)
{
    // Given as width and colour, like "3 #FFF". A width alone fails, because the missing colour is
    // not valid.
    const QStringList outline = words(text.value("outline", "0 #000"));
    return {
        .font =
            oneOf<QString>(text, "font", "ui", {{"ui", "HeiTiFont"}, {"hanzi", "KaiTiFont"}, {"pinyin", "PinYiFont"}}),
        .size = text.number("size", 32),
        .color = colourOf(text, text.value("color", "#42210B")),
        .align = oneOf<Align>(text, "align", "center",
                              {{"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}}),
        .bold = text.flag("bold"),
        .letterSpacing = text.number("spacing"),
        .leading = text.number("leading"),
        .outlineWidth = text.toNumber(outline.value(0)),
        .outlineColor = colourOf(text, outline.value(1)),
    };
}

/// Moves `inner` into a new parent that takes over the given attributes.
Element wrapped(Element inner, const QString& tag, const QStringList& attributes)
{
    Element outer{.tag = tag, .origin = inner.origin};
    for (const QString& name : attributes) {
        if (inner.has(name))
            outer.attributes[name] = inner.attributes.take(name);
    }
    outer.children.push_back(std::move(inner));
    return outer;
}

/// `loop` and `once` give an element a timeline of its own for its keys.
Element withOwnTimeline(Element element)
{
    const bool loops = element.has("loop");
    // Taking the attribute away also ends the recursion: add() would otherwise wrap the element
    // again and again.
    const QString frames = element.attributes.take(loops ? "loop" : "once");
    // Name and placement go to the new clip, while keys stay inside and so count the clip's own
    // frames. With "loop" it plays round; with "once" it stops at its last frame.
    Element clip = wrapped(std::move(element), "clip", {"name", "at", "on", "mask", "button"});
    clip.attributes["frames"] = frames;
    if (!loops)
        clip.attributes["stops"] = "last";
    return clip;
}

/// A group's SVG attributes hold for the shapes in it, also when these end up in different drawings.
Element inheriting(Element child, const Element& group)
{
    static const QStringList OWN{"id", "path", "frames", "labels", "stops", "width", "height", "rate"};
    for (const auto& [name, value] : group.attributes.asKeyValueRange()) {
        // The child's own value wins. Placement is not passed on because it already reaches the
        // child through the pose.
        if (!isPlacement(name) && !OWN.contains(name) && !child.has(name))
            child.attributes[name] = value;
    }
    return child;
}

double areaOf(const QRectF& rect)
{
    return rect.width() * rect.height();
}

/// Builds one timeline, and through others of its kind the clips within it.
class ClipBuilder {
public:
    // A builder collects one timeline in its members, so it serves for a single call of
    // buildClip() or buildGroup().
    ClipBuilder(MovieData& movie, const SoundSource& sounds) : _movie(movie), _sounds(sounds) {}

    /// A <clip>, or the root, with its own playhead. Returns its index in the movie.
    int buildClip(const Element& clip)
    {
        // The order matters: frameOf() checks against the number of frames, and stops may name
        // labels. Labels are stored one by one, so a later one may refer to an earlier one.
        _clip.frames = qRound(clip.number("frames", 1));
        for (const QString& label : words(clip.value("labels")))
            _clip.labels[label.section(':', 0, 0)] = frameOf(clip, label.section(':', 1));
        for (const QString& stop : words(clip.value("stops"))) {
            if (stop != "all")
                _clip.stops << frameOf(clip, stop);
            for (int frame = 1; stop == "all" && frame <= _clip.frames; ++frame)
                _clip.stops << frame;
        }
        addChildren(clip, {{1, _clip.frames}, {}});
        return finish(clip);
    }

    /// A <g> that needs a node of its own. It runs on the timeline of the clip that it lies in.
    int buildGroup(const Element& group, int frames)
    {
        _clip.frames = frames;
        addChildren(group, {{1, frames}, {}});
        // The last batch has to become a layer now, or the test below would miss it and its span
        // would not be shortened.
        flushBatch();
        if (!_clip.cues.isEmpty())
            group.fail("a sound must lie in a clip, not in a named or moving group");
        // A group has to follow the frames of its clip only if something in it changes. Otherwise
        // it shrinks to a single frame: still shapes in a clip of 50 frames need no 50 frames of
        // their own.
        _clip.isSynced =
            std::ranges::any_of(_clip.layers, [this](const Layer& layer) { return changesOverTime(layer); });
        if (!_clip.isSynced) {
            _clip.frames = 1;
            for (Layer& layer : _clip.layers)
                layer.last = 1;
        }
        return finish(group);
    }

private:
    /// What plain groups, which leave no trace in the movie, pass on to their children.
    struct Context {
        Span span;
        Pose pose;
    };
    /// Still shapes that are being gathered into one drawing.
    struct Batch {
        QString svg;
        QRectF bounds;
        Span span;
    };

    int frameOf(const Element& clip, const QString& text) const
    {
        // "last" comes before labels, and labels before numbers. The result always lies between 1
        // and the number of frames.
        const int frame = text == "last"                ? _clip.frames
                          : _clip.labels.contains(text) ? _clip.labels[text]
                                                        : qRound(clip.toNumber(text));
        if (frame < 1 || frame > _clip.frames)
            clip.fail(QString("there is no frame %1").arg(text));
        return frame;
    }

    bool changesOverTime(const Layer& layer) const
    {
        // A layer changes when it appears late, leaves early, has several keys or is itself a
        // synced group. Clips within are already in the movie by then, so the index is valid.
        return layer.first > 1 || layer.last < _clip.frames || layer.keys.size() > 1 ||
               (layer.kind == Kind::Clip && _movie.clips[layer.index].isSynced);
    }

    void addChildren(const Element& parent, const Context& context)
    {
        for (const Element& child : parent.children)
            add(inheriting(child, parent), context);
    }

    void add(const Element& element, Context context)
    {
        // Sounds and elements with their own timeline leave here, before span and pose are worked
        // out; the latter come back as a clip.
        if (element.tag == "sound")
            return addSound(element);
        if (element.has("loop") || element.has("once"))
            return add(withOwnTimeline(element), context);

        context.span = spanOf(element, context.span);
        const Pose pose = poseOf(element);
        const bool needsClip = element.has("name") || element.flag("button");
        // Only a still element can lose its identity in a shared drawing or be dissolved into its
        // parent.
        const bool isStill = !needsClip && !element.has("keys") && !element.has("mask");

        // The order of the cases matters. A still, opaque drawing joins the batch with its pose
        // worked into the SVG; one that moves, is masked or is translucent gets a layer. A named
        // shape or button is wrapped in a group, which returns here and becomes a clip. A still
        // group is dissolved, its span and pose passed to its children; it keeps a node when its
        // two scales differ, as a turned child would then be skewed.
        if (element.tag == "text")
            addText(element, context);
        else if (element.tag == "clip")
            addLayer(element, context, Kind::Clip, ClipBuilder(_movie, _sounds).buildClip(element));
        else if (isDrawing(element) && isStill && pose.alpha * context.pose.alpha == 1)
            addToBatch(transformed(toSvg(element), pose.transform() * context.pose.transform()), context.span);
        else if (isDrawing(element) && !needsClip)
            addLayer(element, context, Kind::Drawing, drawingIndex(toSvg(element)));
        else if (isDrawing(element) && element.tag != "g")
            add(wrapped(element, "g", {"name", "at", "scale", "rotate", "alpha", "keys", "mask", "button"}), context);
        else if (element.tag != "g")
            element.fail("unknown element");
        else if (isStill && pose.scaleX == pose.scaleY)
            addChildren(element, {context.span, compose(pose, context.pose)});
        else
            addLayer(element, context, Kind::Clip, ClipBuilder(_movie, _sounds).buildGroup(element, _clip.frames));
    }

    void addLayer(const Element& element, const Context& context, Kind kind, int index, QPointF corner = {})
    {
        // Shapes gathered so far lie beneath this layer, so they must enter the list first.
        flushBatch();
        Layer layer{kind, index, element.value("name"), context.span.first, context.span.last};
        layer.keys = keysOf(element, poseOf(element));
        // From the inside out: the corner offset, the element's own key, then the pose of the
        // dissolved groups around it.
        for (MovieData::Key& key : layer.keys)
            key.pose = compose(compose({corner.x(), corner.y()}, key.pose), context.pose);
        // The mask may be a later sibling, so only the index that this layer is about to get is
        // noted, and finish() looks the mask up.
        if (element.has("mask"))
            _masked.emplace_back(_clip.layers.size(), element);
        _clip.layers << layer;
    }

    void addText(const Element& text, const Context& context)
    {
        // A text turns about its corner, so one that moves goes into a group that turns about the anchor.
        if (text.flag("button") || (text.has("keys") && !text.has("name")))
            return add(wrapped(text, "g", {"name", "at", "scale", "rotate", "alpha", "keys", "mask", "button"}),
                       context);

        // A backslash followed by n in the source stands for a line break.
        MovieData::Text record{QString(text.text).replace("\\n", "\n"), formatOf(text)};
        TextBox& box = record.box;
        box.wrap = text.flag("wrap");
        box.width = text.number("w");
        // Measured with the given width, or 0 when there is none, and before missing sizes are
        // filled in. A given "w" thus decides where a wrapped text breaks and how high its box
        // becomes.
        const QSizeF natural = TextLayout(record.text, record.format, box).size();
        box.width = text.number("w", std::ceil(natural.width()));
        box.height = text.number("h", std::ceil(natural.height()));
        box.verticalAlign = oneOf<VerticalAlign>(text, "valign", "middle",
                                                 {{"top", VerticalAlign::Top}, {"middle", VerticalAlign::Middle}});
        box.overflow =
            oneOf<Overflow>(text, "overflow", "shrink",
                            {{"shrink", Overflow::Shrink}, {"clip", Overflow::Clip}, {"elide", Overflow::Elide}});

        // The anchor lies at the left edge, centre or right edge, following the alignment, and
        // halfway down: a centred box of 200 by 40 has its corner at -100, -20. "x" and "y"
        // replace these offsets.
        const double anchor = record.format.align == Align::Left ? 0 : record.format.align == Align::Center ? 0.5 : 1;
        const QPointF corner(text.number("x", -box.width * anchor), text.number("y", -box.height / 2));
        _movie.texts << record;
        addLayer(text, context, Kind::Text, static_cast<int>(_movie.texts.size()) - 1, corner);
    }

    void addSound(const Element& sound)
    {
        const QByteArray mp3 = _sounds(sound.value("src"));
        const auto decoded = Sound::decode(mp3, {});
        if (!decoded)
            sound.fail(QString("'%1' is no sound").arg(sound.value("src")));
        // The length is rounded up to whole frames: 1010 ms at 24 frames a second is 24.24, so 25.
        // The cue belongs to this builder's timeline, also when the sound lies in a dissolved
        // group.
        const int frames = qCeil(static_cast<double>(decoded->length().count()) * _movie.frameRate / 1000);
        _clip.cues.append({frameOf(sound, sound.value("frame", "1")), indexIn(_movie.sounds, mp3), frames});
    }

    /// Each drawing becomes one bitmap on the screen, so shapes share one only when little space lies between them.
    void addToBatch(const QString& svg, Span span)
    {
        constexpr double TOLERATED_WASTE = 1.3;
        const QRectF bounds = SvgDrawing(svgDocument(svg)).bounds();
        // A batch is one layer and so has one span. Two 10 by 10 shapes side by side cover 200,
        // within 1.3 * 200 = 260, and share a drawing; with a gap of 10 they would cover 300 and
        // are split.
        if (_batch && (_batch->span != span ||
                       areaOf(_batch->bounds | bounds) > TOLERATED_WASTE * (areaOf(_batch->bounds) + areaOf(bounds))))
            flushBatch();
        if (!_batch)
            _batch = {.span = span};
        _batch->svg += svg;
        _batch->bounds |= bounds;
    }

    void flushBatch()
    {
        // The batch is emptied as it is read, so a second flush does nothing. The key keeps its
        // default pose because the shapes were already transformed, and -1 means no mask.
        if (const auto batch = std::exchange(_batch, std::nullopt))
            _clip.layers << Layer{Kind::Drawing,     drawingIndex(batch->svg), {},
                                  batch->span.first, batch->span.last,         -1,
                                  {MovieData::Key()}};
    }

    int drawingIndex(const QString& svg) { return indexIn(_movie.drawings, svgDocument(svg)); }

    int finish(const Element& element)
    {
        // The last batch goes in first; after that the list of layers is complete and masks can be
        // found by name.
        flushBatch();
        for (const auto& [index, masked] : _masked) {
            const auto mask = std::ranges::find(_clip.layers, masked.value("mask"), &Layer::name);
            // Dissolved groups do not matter here, since their children are layers of this same
            // builder.
            if (mask == _clip.layers.end())
                masked.fail("its mask is not a named element of the same clip");
            _clip.layers[index].mask = static_cast<int>(mask - _clip.layers.begin());
        }
        _clip.isButton = element.flag("button");
        _movie.clips << _clip;
        // The clip was appended just now, after all clips inside it, so its index is the last one.
        return static_cast<int>(_movie.clips.size()) - 1;
    }

    MovieData& _movie;
    const SoundSource& _sounds;
    MovieData::Timeline _clip;
    std::optional<Batch> _batch;
    std::vector<std::pair<qsizetype, Element>> _masked;
};

} // namespace

MovieData buildMovie(const Element& root, const SoundSource& soundNamed)
{
    MovieData movie;
    movie.width = qRound(root.number("width", movie.width));
    movie.height = qRound(root.number("height", movie.height));
    // The rate must be set before building, as addSound() converts lengths with it. Absent
    // attributes keep the defaults of MovieData.
    movie.frameRate = qRound(root.number("rate", movie.frameRate));
    ClipBuilder(movie, soundNamed).buildClip(root);
    // Drawings are checked only now, because batches grow while the clips are built. The message
    // quotes just the start of the SVG.
    for (const QByteArray& svg : movie.drawings) {
        if (!SvgDrawing::isSafe(svg))
            root.fail("a drawing is too large, too deep or holds more than shapes: " + svg.left(400));
    }
    if (!movie.isValid())
        root.fail("it exceeds the limits in docs/movies.md, or has an alpha outside 0 to 1");
    return movie;
}

} // namespace tools
