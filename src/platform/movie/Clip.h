#pragma once

#include "platform/movie/Movie.h"

/// A node with a timeline. It plays from frame 1 and loops, unless a stop mark or code stops it,
/// and moves only while it is on the stage. Going to a frame builds that frame's children at once.
/// Its sounds follow the playhead: stop() and jumps cut them, and playing picks them up where they would be.
class Clip final : public Node {
public:
    /// Playing has taken the clip to its next frame.
    static constexpr EventType<> Advanced{"advanced"};

    Clip(Ref<const Movie> movie, const MovieData::Timeline& timeline);

    const Movie& movie() const { return *_movie; }

    int currentFrame() const { return _frame; }
    int totalFrames() const { return _timeline.frames; }
    bool isAtEnd() const { return _frame == totalFrames(); }
    /// The frame of a label that the clip is known to have; its absence ends the program.
    int frameOf(const QString& label) const;
    bool isAt(const QString& label) const { return _frame == frameOf(label); }

    bool isPlaying() const { return _isPlaying; }
    void play();
    void stop();
    /// A frame out of range counts as the nearest one.
    void playFrom(int frame);
    void stopAt(int frame);
    void playFrom(const QString& label) { playFrom(frameOf(label)); }
    void stopAt(const QString& label) { stopAt(frameOf(label)); }

    /// Stops this clip and every clip within it.
    void stopAll();
    /// Holds this clip and every clip within it still and silent, or lets them go on as they were.
    void setFrozen(bool frozen);

    /// For the stage: whether advance() has anything to do.
    bool isRunning() const { return _isPlaying && !_timeline.isSynced && totalFrames() > 1; }
    void advance();

private:
    void show(int frame);
    void updateLayer(qsizetype index);
    void insertLayer(qsizetype index);
    bool isFrozen() const;
    void playSounds();
    void silence();

    Ref<const Movie> _movie;
    const MovieData::Timeline& _timeline;
    std::vector<Ref<Node>> _instances; ///< For each layer its node, while it is present.
    int _frame = 0;
    int _phase = 0;
    bool _isPlaying = true;
    bool _isFrozen = false;
    bool _areSoundsInStep = false;
    Owner _sounds;
};
