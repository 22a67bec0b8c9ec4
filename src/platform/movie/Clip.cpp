/*
 * Plays a timeline as a tree of nodes. advance() turns the stage's ticks into movie frames and
 * hands each to show(), which adds, poses, masks or removes the node of each layer. Sounds start
 * from advance() alone, so a jump changes the picture silently and the next step catches up on
 * cues. The clip's hold on the movie also keeps alive the timeline it refers to.
 */
#include "platform/movie/Clip.h"

#include "platform/display/Stage.h"
#include "platform/sound/Mixer.h"

namespace {

void forEachClip(Node& node, const std::function<void(Clip&)>& visit)
{
    if (auto* clip = dynamic_cast<Clip*>(&node))
        visit(*clip);
    for (const auto& child : node.children())
        forEachClip(*child, visit);
}

} // namespace

Clip::Clip(Ref<const Movie> movie, const MovieData::Timeline& timeline)
    : _movie(std::move(movie)), _timeline(timeline), _instances(timeline.layers.size())
{
    if (timeline.isButton)
        setPointerMode(PointerMode::Button);
    show(1);
    // advance() checks stop marks only on frames it steps to, so one on frame 1 has to be honoured
    // here.
    _isPlaying = !timeline.stops.contains(1);
    if (totalFrames() > 1) {
        listen(*this, AddedToStage, [] { Stage::get().wakeTimelines(); });
        listen(*this, RemovedFromStage, [this] { silence(); });
    }
}

int Clip::frameOf(const QString& label) const
{
    // A missing label gives 0, which no valid label has, since frames count from 1.
    const int frame = _timeline.labels.value(label);
    if (frame == 0)
        qFatal("'%s' has no label '%s'", qUtf8Printable(name()), qUtf8Printable(label));
    return frame;
}

void Clip::play()
{
    _isPlaying = true;
    if (isOnStage())
        Stage::get().wakeTimelines();
}

void Clip::stop()
{
    _isPlaying = false;
    silence();
}

void Clip::playFrom(int frame)
{
    stopAt(frame);
    play();
}

void Clip::stopAt(int frame)
{
    stop();
    show(frame);
}

void Clip::stopAll()
{
    forEachClip(*this, [](Clip& clip) { clip.stop(); });
}

void Clip::setFrozen(bool frozen)
{
    // Only this clip is flagged; isFrozen() finds the flag by walking up the parents. Nested clips
    // keep their own flags and play state, so thawing this one does not thaw a child frozen by
    // itself.
    _isFrozen = frozen;
    if (frozen)
        forEachClip(*this, [](Clip& clip) { clip.silence(); });
}

bool Clip::isFrozen() const
{
    for (const Node* node = this; node; node = node->parent()) {
        if (const auto* clip = dynamic_cast<const Clip*>(node); clip && clip->_isFrozen)
            return true;
    }
    return false;
}

void Clip::advance()
{
    if (isFrozen())
        return;
    // At half of Clock::FRAME_RATE, every second call makes a step. A clip that is not running
    // still uses up its phase, so a later play() brings no burst of frames.
    for (_phase += _movie->frameRate(); _phase >= Clock::FRAME_RATE; _phase -= Clock::FRAME_RATE) {
        if (!isRunning())
            continue;
        show(_frame % totalFrames() + 1);
        playSounds();
        if (_timeline.stops.contains(_frame))
            _isPlaying = false; // Unlike stop(), a stop mark lets the sounds ring out.
        dispatch(Advanced);
    }
}

void Clip::show(int frame)
{
    frame = std::clamp(frame, 1, totalFrames());
    // _frame starts at 0, so the constructor's show(1) gets past this test and builds the first
    // picture.
    if (std::exchange(_frame, frame) == frame)
        return;
    const Turn turn;
    for (qsizetype i = 0; i < _timeline.layers.size(); ++i)
        updateLayer(i);
    // Masks need a second pass because a mask may be a higher layer, whose node the first pass
    // makes later.
    for (qsizetype i = 0; i < _timeline.layers.size(); ++i) {
        if (const int mask = _timeline.layers[i].mask; mask >= 0 && _instances[i])
            _instances[i]->setMask(_instances[mask]);
    }
}

void Clip::updateLayer(qsizetype index)
{
    const MovieData::Layer& layer = _timeline.layers[index];
    Ref<Node>& instance = _instances[index];
    if (!layer.isPresentAt(_frame)) {
        // A node that code has moved to another parent is let go but stays where it is.
        if (const auto leaving = std::exchange(instance, nullptr); leaving && leaving->parent() == this)
            leaving->removeFromParent();
        return;
    }

    const bool isNew = !instance;
    if (isNew)
        instance = _movie->createChild(layer);
    if (isNew || layer.keys.size() > 1)
        instance->follow(layer.poseAt(_frame));
    if (layer.kind == MovieData::Kind::Clip && _movie->data().clips[layer.index].isSynced)
        static_cast<Clip&>(*instance).show(_frame);
    if (isNew)
        insertLayer(index);
}

/// Right above the nearest lower layer, so that children added by code stay on top.
void Clip::insertLayer(qsizetype index)
{
    int position = 0;
    for (qsizetype lower = index - 1; lower >= 0 && position == 0; --lower) {
        if (_instances[lower])
            position = indexOf(*_instances[lower]) + 1;
    }
    insertChild(_instances[index], position);
}

void Clip::playSounds()
{
    const bool wereInStep = std::exchange(_areSoundsInStep, true);
    for (const MovieData::Cue& cue : _timeline.cues) {
        const int into = _frame - cue.frame;
        // In step, a cue starts only on its own frame. After silence(), one already under way
        // joins in: a cue on frame 10, met on frame 16 at 30 frames a second, starts 6 * 1000 / 30
        // = 200 ms in.
        if (into != 0 && (wereInStep || into < 0 || into >= cue.frames))
            continue;
        // One frame in means that playing began on the cue's own frame: nothing of it is skipped.
        const Millis start(into <= 1 ? 0 : into * 1000 / _movie->frameRate());
        if (const auto sound = Sound::decode(_movie->data().sounds[cue.sound], "movie"))
            Mixer::get().play(*sound, {.start = start}, _sounds.owned([] {}));
    }
}

void Clip::silence()
{
    _sounds.cancelAll();
    _areSoundsInStep = false;
}
