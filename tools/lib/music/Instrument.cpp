/*
 * Synthesizes notes from a table of instruments. After find has looked one up by name, play builds
 * the note sample by sample from decaying sine partials and filtered noise, both of which follow
 * the moving pitch that pitchAt gives, and fades the result last.
 */
#include "music/Instrument.h"

#include <cmath>
#include <numbers>
#include <random>

namespace tools::music {
namespace {

constexpr double TURN = 2 * std::numbers::pi;
constexpr double HIGHEST_HERTZ = 12'000;

const QHash<QString, Instrument> INSTRUMENTS = {
    {"marimba", {.partials = {{1, 1, 0.28}, {4, 0.3, 0.06}, {9.9, 0.08, 0.02}}, .release = 0.5}},
    {"bells", {.partials = {{1, 1, 0.5}, {2, 0.18, 0.3}, {3.01, 0.1, 0.14}, {5.43, 0.06, 0.05}}, .release = 0.9}},
    {"harp",
     {.partials = {{1, 1, 0.6}, {2, 0.5, 0.35}, {3, 0.3, 0.2}, {4, 0.14, 0.13}, {5, 0.08, 0.08}, {6, 0.04, 0.05}},
      .release = 0.5}},
    {"flute",
     {.partials = {{1, 1, 3}, {2, 0.28, 2}, {3, 0.1, 1.5}, {4, 0.03, 1}},
      .noise = {2, 0.04, 0.3},
      .attack = 0.05,
      .release = 0.1,
      .vibrato = 0.005}},
    {"bass",
     {.partials = {{1, 1, 0.5}, {2, 0.55, 0.3}, {3, 0.25, 0.18}, {4, 0.1, 0.1}}, .attack = 0.008, .release = 0.1}},
    {"bubble", {.partials = {{1, 1, 0.16}, {2, 0.12, 0.08}}, .attack = 0.006, .release = 0.06}},
    {"block",
     {.partials = {{1, 1, 0.03}, {2.57, 0.4, 0.015}}, .noise = {3, 0.3, 0.006}, .attack = 0.001, .release = 0.12}},
    {"drum", {.partials = {{1, 1, 0.11}, {1.6, 0.35, 0.06}}, .noise = {8, 0.2, 0.015}, .release = 0.25, .thump = 0.7}},
    {"shaker", {.noise = {4, 1, 0.035}, .attack = 0.012, .release = 0.08}},
    {"wind", {.noise = {1, 1, 1}, .attack = 0.1, .release = 0.14}},
};

/// White noise through a band-pass filter whose centre may move. It is the same noise on every machine.
class NoiseBand {
public:
    // The centre must be above 0, as the result is divided by the root of step.
    double next(double hertz)
    {
        constexpr double DAMPING = 0.6;
        constexpr double STABLE_HERTZ = 7000;
        const double white = 2 * double(_chance()) / double(std::minstd_rand::max()) - 1;
        // This kind of filter runs away when its centre is too high for the sample rate, hence the
        // cap.
        const double step = 2 * std::sin(std::numbers::pi * std::min(hertz, STABLE_HERTZ) / audio::RATE);
        _low += step * _band;
        _band += step * (white - _low - DAMPING * _band);
        // The band widens as its centre rises and lets more noise through; the division evens out
        // the loudness.
        return _band / std::sqrt(step);
    }

private:
    std::minstd_rand _chance;
    double _low = 0;
    double _band = 0;
};

double pitchAt(const Instrument& instrument, const Note& note, double time)
{
    constexpr double VIBRATO_HERTZ = 5.2;
    constexpr double VIBRATO_ONSET = 0.35;
    constexpr double THUMP_DECAY = 0.02;
    // The slide goes by equal ratios: from 440 to 880 Hz it is at about 622 Hz halfway. After
    // note.seconds the end pitch holds through the release.
    const double slid = note.hertz * std::pow(note.endHertz / note.hertz, std::min(1.0, time / note.seconds));
    const double waver = std::min(1.0, time / VIBRATO_ONSET) * std::sin(TURN * VIBRATO_HERTZ * time);
    // A thump of 0.7 starts the note at 1.7 times its pitch, which falls to about 1.26 times after
    // 0.02 seconds.
    return slid * (1 + instrument.vibrato * waver + instrument.thump * std::exp(-time / THUMP_DECAY));
}

} // namespace

const Instrument* Instrument::find(const QString& name)
{
    // The pointer leads into the constant table, so the caller does not own it; an unknown name
    // gives null.
    const auto found = INSTRUMENTS.find(name);
    return found == INSTRUMENTS.end() ? nullptr : &*found;
}

audio::Samples Instrument::play(const Note& note) const
{
    audio::Samples sound(audio::samplesIn(note.seconds + release));
    NoiseBand band;
    double phase = 0;
    for (size_t i = 0; i < sound.size(); ++i) {
        const double time = double(i) / audio::RATE;
        const double hertz = pitchAt(*this, note, time);
        // The phase is summed step by step because the pitch moves; multiplying the time by the
        // current pitch would bend the wave wrongly.
        phase += TURN * hertz / audio::RATE;

        double sample =
            noise.gain > 0 ? noise.gain * std::exp(-time / noise.decay) * band.next(hertz * noise.ratio) : 0;
        for (const Partial& partial : partials) {
            // The starting pitch decides, so a slide does not cut a partial off midway. At a ratio
            // of 9.9, a note of 1000 Hz keeps the partial and one of 1300 Hz loses it.
            if (note.hertz * partial.ratio < HIGHEST_HERTZ)
                sample += partial.gain * std::exp(-time / partial.decay) * std::sin(phase * partial.ratio);
        }
        sound[i] = static_cast<float>(sample);
    }
    audio::fade(sound, attack, release);
    return sound;
}

} // namespace tools::music
