/*
 * Keeps a running frame number that speech, waits and scene ends push forward, and collects sound
 * cues and scenes against it. Cues go straight into the movie, while the scenes become children of
 * the setting. A scene's speech has to be added before endScene(), which closes the span of frames
 * and moves on to the next.
 */
#include "video/Storyboard.h"

#include "platform/sound/Sound.h"

#include <QSize>

namespace tools::video {

Element use(const QString& name, const QVariantMap& parameters, std::vector<Element> children)
{
    Element element{.tag = name, .children = std::move(children), .origin = {"a character video"}};
    for (const auto& [key, value] : parameters.asKeyValueRange())
        element.attributes[key] = value.toString();
    return element;
}

int Storyboard::say(const speech::Utterance& utterance)
{
    const QByteArray mp3 = speech::mp3(utterance);
    addCue(mp3);
    // The length is cut to whole frames: 1250 ms at 30 frames a second is 37.5, so 37.
    const auto frames = static_cast<int>(Decoder(mp3).measure().count() * FRAME_RATE / 1000);
    return std::exchange(_now, _now + frames);
}

void Storyboard::play(const QString& name)
{
    addCue(ArtLibrary::builtInSound(name));
}

void Storyboard::addCue(const QByteArray& mp3)
{
    // The cue refers to its sound by index, so the size must be read before the append below.
    // compile() turns the index back into bytes.
    _cues.push_back(use("sound", {{"frame", _now}, {"src", _sounds.size()}}));
    _sounds << mp3;
}

void Storyboard::endScene(Element art)
{
    // Every third frame falls on a whole millisecond, so that a seek to a scene's time lands on its first frame.
    const int next = (_now + _rest + 2) / 3 * 3;
    // With _now at 100 and a rest of 10, `next` is 112 / 3 * 3 = 111. This scene then lasts
    // through frame 110, and the next one's clock starts at 115, after the lead-in.
    art.attributes["from"] = QString::number(_sceneStarts.last());
    _scenes.push_back(use("g", {{"on", QString("%1-%2").arg(_sceneStarts.last()).arg(next - 1)}}, {std::move(art)}));
    _sceneStarts << next;
    _now = next + LEAD_IN;
}

QList<int> Storyboard::bounds() const
{
    QList<int> times = {0};
    // The first scene starts on frame 1 but counts as 0 ms, so its entry is skipped. Frame 111
    // gives exactly 3700 ms.
    for (const int frame : _sceneStarts.mid(1))
        times << frame * 1000 / FRAME_RATE;
    return times;
}

MovieData Storyboard::compile(const ArtLibrary& library, Element setting, QSize size) const
{
    // At least one scene must have ended: the last entry is where a next scene would begin, and
    // the one before it is the last scene's start.
    const int frames = _sceneStarts.last();
    setting.children = _scenes;
    // The last scene stays for the frame on which a next one would begin.
    setting.children.back().attributes["on"] = QString("%1-").arg(_sceneStarts.rbegin()[1]);

    Element movie = use("movie",
                        {{"width", size.width()},
                         {"height", size.height()},
                         {"rate", FRAME_RATE},
                         {"frames", frames},
                         {"stops", "last"}},
                        _cues);
    movie.children.push_back(std::move(setting));
    return library.compile(movie, [this](const QString& index) { return _sounds[index.toInt()]; });
}

} // namespace tools::video
