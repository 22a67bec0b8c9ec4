#pragma once

#include "art/ArtLibrary.h"
#include "sound/Speech.h"

#include <QVariant>

namespace tools::video {

/// Uses a template of art/ with the given parameters.
Element use(const QString& name, const QVariantMap& parameters = {}, std::vector<Element> children = {});

/// Lays sounds and pictures out on one timeline, scene after scene. The speech sets the pace: a scene first says and
/// waits, noting the frames at which things happen, and then shows its art.
class Storyboard {
public:
    static constexpr int FRAME_RATE = 30;

    /// `rest` is the number of quiet frames at the end of each scene.
    explicit Storyboard(int rest) : _rest(rest) {}

    int now() const { return _now; }
    void wait(int frames) { _now += frames; }
    /// Returns the frame on which the words begin, and moves on to their end.
    int say(const speech::Utterance& utterance);
    /// Starts a sound of data/sound/ without waiting for it.
    void play(const QString& name);

    /// Ends the scene with its art, which gets the scene's first frame as `from`.
    void endScene(Element art);

    /// When each scene begins, and at last the length of the whole, in milliseconds.
    QList<int> bounds() const;
    /// `setting` gets the scenes as its children.
    MovieData compile(const ArtLibrary& library, Element setting, QSize size) const;

private:
    void addCue(const QByteArray& mp3);

    /// Lets a scene's picture appear before its first word.
    static constexpr int LEAD_IN = 4;

    int _rest;
    int _now = 1 + LEAD_IN;
    QList<int> _sceneStarts = {1};
    std::vector<Element> _scenes;
    std::vector<Element> _cues;
    QByteArrayList _sounds;
};

} // namespace tools::video
