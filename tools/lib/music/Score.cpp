/*
 * Turns written notes into sound in two stages. Parsing takes the lines in order: one that starts
 * with = opens a piece, and later ones add steps to the newest part of the newest piece. Rendering
 * plays the stored events through their instruments into one buffer, adds the room, closes the
 * loop or tidies the end, and sets the loudness last. Faulty notation ends the parsing with a
 * BuildError that carries its place.
 */
#include "music/Score.h"

#include <QRegularExpression>

#include <cmath>

namespace tools::music {
namespace {

using audio::Samples;

double positiveNumber(const QString& text, const Origin& origin)
{
    const double number = text.toDouble();
    if (!(number > 0))
        throw BuildError(origin, QString("\"%1\" is not a number above 0").arg(text));
    return number;
}

double hertzOf(const QString& pitch, const Origin& origin)
{
    static const QRegularExpression pattern("^([A-G])(#?)([1-8])$");
    const auto match = pattern.match(pitch);
    if (!match.hasMatch())
        throw BuildError(origin, QString("\"%1\" is not a pitch").arg(pitch));
    // The index is the number of semitones above C, with spaces where the black keys lie: E is 4,
    // F 5, A 9. A sharp adds its own length, 1. So A4 gives 440 * 2^0, and C5 gives 440 * 2^(1 -
    // 9/12), about 523 Hz.
    const qsizetype semitones = QStringView(u"C D EF G A B").indexOf(match.captured(1)) + match.capturedLength(2);
    return 440 * std::exp2(match.captured(3).toInt() - 4 + double(semitones - 9) / 12);
}

Score readHeading(const QStringList& words, const Origin& origin)
{
    // Word 0 is the = sign, so a space must stand between it and the name.
    Score score{.name = words.value(1)};
    for (const QString& word : words.mid(2)) {
        const QString key = word.section('=', 0, 0);
        const auto value = [&] { return positiveNumber(word.section('=', 1), origin); };
        if (word == "loop")
            score.loops = true;
        else if (key == "step")
            score.stepSeconds = value() / 1000;
        else if (key == "loudness")
            score.loudness = static_cast<float>(value());
        else if (key == "echo")
            score.echo = static_cast<float>(value());
        else
            throw BuildError(origin, "unknown setting " + word);
    }
    // Given values are above 0, so a 0 here means that the setting was left out.
    if (score.stepSeconds == 0 || score.loudness == 0)
        throw BuildError(origin, "a piece needs a name, a step and a loudness");
    return score;
}

Score::Part readPartName(const QStringList& words, const Origin& origin)
{
    // The part keeps a bare pointer, so the instrument must outlive the score.
    const Instrument* instrument = Instrument::find(words.value(0));
    if (!instrument)
        throw BuildError(origin, "unknown instrument " + words.value(0));
    return {instrument, static_cast<float>(positiveNumber(words.value(1, "1"), origin))};
}

void readStep(Score::Part& part, const QString& word, const Origin& origin)
{
    if (word == "-") {
        // Lengthens the notes that end right here, a whole chord at once. After C4+E4 in step 0
        // the part has 1 step and both events satisfy 0 + 1 == 1, so both grow to 2 steps. After a
        // rest nothing ends here, and the dash is one more rest.
        for (Score::Event& event : part.events) {
            if (event.step + event.steps == part.steps)
                ++event.steps;
        }
    } else if (word != ".") {
        for (const QString& note : word.split('+')) {
            // Without a > the first and last end are the same text, so the pitch stays level.
            const QStringList ends = note.split('>');
            part.events.push_back({part.steps, 1, hertzOf(ends.first(), origin), hertzOf(ends.last(), origin)});
        }
    }
    ++part.steps;
}

QStringList wordsOf(const QString& text)
{
    return text.split(' ', Qt::SkipEmptyParts);
}

void readNotes(Score& score, const QString& line, const Origin& origin)
{
    // A line without a colon goes on with the part before it.
    if (line.contains(':'))
        score.parts.push_back(readPartName(wordsOf(line.section(':', 0, 0)), origin));
    if (score.parts.empty())
        throw BuildError(origin, "notes need an instrument");

    const QStringList bars = line.section(':', -1).split('|');
    for (const QString& bar : bars) {
        if (wordsOf(bar).size() != wordsOf(bars.first()).size())
            throw BuildError(origin, "the bars of this line differ in length");
        for (const QString& word : wordsOf(bar))
            readStep(score.parts.back(), word, origin);
    }
}

/// Adds a small, soft room: the sound circles in delay lines of unrelated lengths, duller on every round.
void addEcho(Samples& sound, float share)
{
    constexpr float FEEDBACK = 0.76F;
    constexpr float BRIGHTNESS = 0.45F;
    constexpr std::array<size_t, 6> DELAYS = {1123, 1297, 1487, 1699, 1913, 2179};

    // Room for the ringing: the longest line makes about 20 rounds in a second, and 0.76^20 leaves
    // less than half a percent.
    sound.resize(sound.size() + audio::samplesIn(1));
    // The lines run side by side on this copy. Fed from the growing mix, they would echo each
    // other's echoes.
    const Samples dry = sound;
    for (const size_t delay : DELAYS) {
        Samples wet(dry.size());
        float dulled = 0;
        for (size_t i = delay; i < wet.size(); ++i) {
            dulled += (dry[i - delay] + FEEDBACK * wet[i - delay] - dulled) * BRIGHTNESS;
            wet[i] = dulled;
        }
        audio::mix(sound, wet, 0, share / DELAYS.size());
    }
}

void wrapAround(Samples& sound, size_t length)
{
    sound.resize(std::max(sound.size(), length));
    // With a length of 100, sample 250 is added to sample 50, so a tail longer than the loop folds
    // over several times.
    for (size_t i = length; i < sound.size(); ++i)
        sound[i % length] += sound[i];
    sound.resize(length);
}

} // namespace

std::vector<Score> Score::parse(const QList<SourceLine>& lines)
{
    std::vector<Score> scores;
    for (const auto& [line, origin] : lines) {
        if (line.startsWith('='))
            scores.push_back(readHeading(wordsOf(line), origin));
        else if (scores.empty())
            throw BuildError(origin, "notes need a heading");
        else
            readNotes(scores.back(), line, origin);
        // Runs for headings too, once the branches above have made sure that there is a piece.
        scores.back().source += line + '\n';
    }
    return scores;
}

Samples Score::render() const
{
    int steps = 0;
    for (const Part& part : parts)
        steps = std::max(steps, part.steps);

    Samples sound;
    for (const Part& part : parts) {
        for (const Event& event : part.events) {
            const Samples note = part.instrument->play({event.hertz, event.endHertz, event.steps * stepSeconds});
            // In a loop a shorter part repeats until the longest is done: with 4 steps against 16,
            // an event at step 1 sounds at 1, 5, 9 and 13. Otherwise the stride passes the end at
            // once and the event sounds once.
            for (int step = event.step; step < steps; step += loops ? part.steps : steps)
                audio::mix(sound, note, audio::samplesIn(step * stepSeconds), part.volume);
        }
    }
    // Comes before the wrapping, so that the echo too runs on into the beginning.
    addEcho(sound, echo);

    if (loops) {
        wrapAround(sound, audio::samplesIn(steps * stepSeconds));
    } else {
        // Trimmed first, so that the fade falls on what is heard and not on the dying echo.
        audio::trim(sound, 0.01F);
        audio::fade(sound, 0, 0.02);
        // Written rests at the end count: they space an effect that is played several times over.
        sound.resize(std::max(sound.size(), audio::samplesIn(steps * stepSeconds)));
    }
    audio::level(sound, loudness);
    return sound;
}

} // namespace tools::music
