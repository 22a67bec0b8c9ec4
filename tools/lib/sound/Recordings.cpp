#include "sound/Recordings.h"

#include "sound/Pitch.h"

#include <QFile>
#include <QHash>

namespace tools::speech {
namespace {

using audio::Samples;

/// The package holds two speakers. The other one's syllables are cut so short that many lose their ending.
constexpr auto RECORDING = "/usr/share/gcin-voice/ogg/%1/3.ogg";
constexpr float LOUDNESS = 0.2F;
constexpr float NEUTRAL_LOUDNESS = 0.11F;

struct Melody {
    std::vector<double> hertz;
    double seconds = 0;
};

/// The speaker's own four tones, and the neutral tone after each of them.
const std::array<Melody, 4> TONES = {{{{150, 147, 146, 146}, 0.35},
                                      {{120, 112, 113, 128, 148}, 0.38},
                                      {{122, 110, 96, 86, 84}, 0.32},
                                      {{195, 182, 150, 120, 104}, 0.26}}};
const std::array<Melody, 4> NEUTRAL_TONES = {
    {{{126, 104}, 0.2}, {{134, 112}, 0.2}, {{122, 132}, 0.2}, {{104, 92}, 0.2}}};

/// What was never recorded is put together: the opening of one syllable, if any, and the voiced part of another.
const QHash<QString, std::pair<QString, QString>> SPLICES = {
    {"ei", {"", "fei"}},      {"ong", {"", "song"}}, {"lia", {"li", "ya"}},      {"nen", {"neng", "fen"}},
    {"nou", {"neng", "sou"}}, {"lo", {"luo", "o"}},  {"chuai", {"chuan", "wai"}}};

/// Takes out the hum and the puffs of breath below the voice.
void removeRumble(Samples& sound)
{
    constexpr float FOLLOW = 0.008F; // About 55 Hz.
    std::array<float, 3> drifts{};
    for (float& sample : sound) {
        for (float& drift : drifts) {
            drift += (sample - drift) * FOLLOW;
            sample -= drift;
        }
    }
}

Samples read(const Syllable& syllable)
{
    static const QStringList suffixes = {"", "2", "3", "4", "1"};
    QString path = QString(RECORDING).arg(syllable.zhuyin() + suffixes[syllable.tone - 1]);
    if (!QFile::exists(path) && syllable.tone == 1 && syllable.rhyme() == "e")
        path.remove("ㄜ"); // A lone initial is recorded with this vowel.
    if (!QFile::exists(path))
        return {};
    Samples sound = audio::readOgg(path);
    removeRumble(sound);
    audio::trim(sound, 0.02F);
    return sound;
}

/// Of the recorded tones, the one whose voice can be followed the furthest.
Samples steadiestRecording(const QString& letters)
{
    Samples steadiest;
    size_t mostBeats = 0;
    for (int tone = 1; tone <= Syllable::NEUTRAL; ++tone) {
        Samples sound = read({letters, tone});
        if (const size_t beats = sound.empty() ? 0 : audio::pitchMarks(sound).size(); beats > mostBeats) {
            mostBeats = beats;
            steadiest = std::move(sound);
        }
    }
    return steadiest;
}

Samples spliced(const QString& opening, const QString& ending, const Melody& melody)
{
    constexpr double OPENING = 0.09;
    constexpr double BLEND = 0.025;
    Samples tail = steadiestRecording(ending);
    tail.erase(tail.begin(), tail.begin() + qsizetype(audio::pitchMarks(tail).front()));
    tail = audio::retune(tail, melody.hertz, melody.seconds);
    audio::fade(tail, BLEND, 0);
    if (opening.isEmpty())
        return tail;

    Samples sound = audio::retune(steadiestRecording(opening), std::span(melody.hertz).first(1), melody.seconds);
    audio::level(sound, audio::loudness(tail));
    sound.resize(audio::samplesIn(OPENING));
    audio::fade(sound, 0, BLEND);
    audio::mix(sound, tail, audio::samplesIn(OPENING - BLEND));
    return sound;
}

Samples made(const QString& letters, const Melody& melody)
{
    if (const auto splice = SPLICES.find(letters); splice != SPLICES.end())
        return spliced(splice->first, splice->second, melody);
    const Samples source = steadiestRecording(letters);
    return source.empty() ? source : audio::retune(source, melody.hertz, melody.seconds);
}

} // namespace

Samples recordingOf(const Syllable& syllable, int toneBefore)
{
    const bool neutral = syllable.tone == Syllable::NEUTRAL;
    // Zhuyin writes "ong" as it does "weng", so what is spliced is never looked up.
    Samples sound = SPLICES.contains(syllable.letters) ? Samples() : read(syllable);
    if (sound.empty())
        sound = made(syllable.letters, neutral ? NEUTRAL_TONES[std::min(toneBefore, 4) - 1] : TONES[syllable.tone - 1]);
    audio::fade(sound, 0.006, 0.05);
    audio::level(sound, neutral ? NEUTRAL_LOUDNESS : LOUDNESS);
    return sound;
}

} // namespace tools::speech
