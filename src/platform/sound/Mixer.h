#pragma once

#include "platform/core/Clock.h"
#include "platform/sound/Sound.h"

#include <list>

class Speaker;

/// Plays any number of sounds at once. Their ends are timed by the clock, not by the device,
/// so everything behaves the same with no device at all.
class Mixer : public Service<Mixer> {
public:
    static constexpr int FOR_EVER = -1;

    struct Options {
        double volume = 1;
        Millis start = 0ms; ///< Where the first pass begins.
        int passes = 1;     ///< How often it is played in a row, or FOR_EVER.
    };

    enum class Output { Speaker, None };

    explicit Mixer(Output output);
    ~Mixer();

    /// The sound plays as long as `ended` stands: cancelling the task, or the end of its owner, stops it.
    Task play(const Sound& sound, const Options& options, const Callback<>& ended);

    /// The names of the sounds now playing, oldest first.
    QStringList playing() const;

    /// The next stretch of all sounds added up, in the Decoder's format.
    void mix(std::span<qint16> samples);

private:
    struct Voice;

    void addVoice(Voice& voice, std::span<int> sum);

    std::list<Voice> _voices;
    std::unique_ptr<Speaker> _speaker;
    Owner _owner;
};
