/*
 * Turns a text with pinyin into sound by joining recorded syllables. Utterances go through
 * prepare(): align() pairs characters with syllables and notes word ends and pauses, then the two
 * change functions rewrite tones in place, so they depend on those marks being set first. join()
 * lays the resulting line on one track and notes where each syllable starts. mp3() encodes that
 * track behind a cache, onsets() returns the start times from the same join, and pronounce() stops
 * after the tones.
 */
#include "sound/Speech.h"

#include "common/Cache.h"
#include "sound/Recordings.h"

namespace tools::speech {
namespace {

using audio::Samples;

/// Played this much faster, the teacher's voice becomes a child's.
constexpr double GUIDE_SPEED = 1.24;

/// A syllable in its place in the text.
struct Spoken {
    QChar character;
    Syllable syllable;
    bool endsWord = false;
    double pause = 0; ///< Seconds of silence after it.
};

double pauseAt(QChar mark)
{
    if (QStringView(u"。！？.!?…").contains(mark))
        return 0.5;
    if (QStringView(u"，；：,;:—").contains(mark))
        return 0.28;
    return mark == u'、' ? 0.18 : 0;
}

QList<Spoken> align(const Utterance& utterance)
{
    const QList<Syllable> syllables = syllablesOf(utterance.text, utterance.pinyin, utterance.origin);
    QList<Spoken> line;
    for (const QChar character : utterance.text) {
        // Chinese characters count as letters for QChar too, so they must be caught before the
        // next test rejects letters and digits.
        if (isHanzi(character)) {
            line << Spoken{character, syllables[line.size()]};
        } else if (character.isLetterOrNumber()) {
            throw BuildError(utterance.origin, QString("cannot speak \"%1\": write it in characters").arg(character));
        } else if (!line.isEmpty()) {
            line.last().endsWord = true;
            // The longest of several marks counts, not their sum: "……" pauses for 0.5 seconds. A
            // space gives 0 and only ends the word.
            line.last().pause = std::max(line.last().pause, pauseAt(character));
        }
    }
    if (line.isEmpty())
        throw BuildError(utterance.origin, "there is nothing to speak");
    return line;
}

/// 一 keeps its first tone where it is a digit or an ordinal: 第一, 十一, 一二三, 星期一.
bool isPlainOne(const QList<Spoken>& line, qsizetype index)
{
    const QStringView digits = u"零一二三四五六七八九十";
    const bool closesWord = index > 0 && !line[index - 1].endsWord &&
                            (digits.contains(line[index - 1].character) ||
                             QStringView(u"第期周初唯统万之").contains(line[index - 1].character));
    const QChar next = line[index + 1].character;
    return closesWord || line[index].endsWord || digits.contains(next) || next == u'月';
}

void changeYiAndBu(QList<Spoken>& line)
{
    // The last syllable is never looked at, having no follower to react to; isPlainOne() relies on
    // that when it reads index + 1.
    for (qsizetype i = 0; i + 1 < line.size(); ++i) {
        if (line[i].pause > 0)
            continue;
        int& tone = line[i].syllable.tone;
        const Spoken& next = line[i + 1];
        const bool beforeFalling = next.syllable.tone == 4 || next.character == u'个';
        if (line[i].character == u'不' && tone == 4 && beforeFalling) {
            tone = 2;
        } else if (line[i].character == u'一' && tone == 1 && !isPlainOne(line, i)) {
            // 看一看 makes 一 neutral, as the same character stands on both sides within the word. In
            // 一步一步 the second 一 also has 步 on both sides, but the 一 two places back rules it out;
            // 步 falls, so this 一 takes tone 2.
            const bool insideDoubledVerb = i > 0 && !line[i - 1].endsWord && line[i - 1].character == next.character &&
                                           (i < 2 || line[i - 2].character != u'一');
            tone = insideDoubledVerb ? Syllable::NEUTRAL : beforeFalling ? 2 : 4;
        }
    }
}

/// A third tone rises before another: first inside words, then between those that still meet.
void changeThirdTones(QList<Spoken>& line)
{
    // A verb said twice, 想想, rises before its neutral second half as before the third tone that this was; the names
    // of kin and 宝宝 stay low.
    for (qsizetype i = 0; i + 1 < line.size(); ++i) {
        const bool doubled = line[i].pause == 0 && !line[i].endsWord && line[i + 1].character == line[i].character &&
                             line[i + 1].syllable.tone == Syllable::NEUTRAL;
        if (doubled && line[i].syllable.tone == 3 && !QStringView(u"奶姐姥婶嫂宝").contains(line[i].character))
            line[i].syllable.tone = 2;
    }
    // Order matters: in 我 很好 the first pass lifts 很 to tone 2, so 我 no longer meets a third tone
    // and stays 3. Within one word the walk goes left to right, so three third tones become 2, 2,
    // 3.
    for (const bool betweenWords : {false, true}) {
        for (qsizetype i = 0; i + 1 < line.size(); ++i) {
            const bool meet = line[i].pause == 0 && line[i].endsWord == betweenWords;
            if (meet && line[i].syllable.tone == 3 && line[i + 1].syllable.tone == 3)
                line[i].syllable.tone = 2;
        }
    }
}

QList<Spoken> prepare(const Utterance& utterance)
{
    QList<Spoken> line = align(utterance);
    changeYiAndBu(line);
    changeThirdTones(line);
    return line;
}

struct Joined {
    Samples track;
    QList<double> onsets;
};

Joined join(const Utterance& utterance)
{
    constexpr size_t MARGIN = audio::samplesIn(0.04);
    constexpr size_t OVERLAP = audio::samplesIn(0.03);
    const double speed = utterance.voice == Voice::Guide ? GUIDE_SPEED : 1;
    Samples track;
    QList<double> onsets;
    size_t at = MARGIN;
    int toneBefore = 1;
    for (const Spoken& spoken : prepare(utterance)) {
        const Samples sound = recordingOf(spoken.syllable, toneBefore);
        if (sound.empty())
            throw BuildError(utterance.origin,
                             QString("there is no recording of \"%1\"").arg(spoken.syllable.marked()));
        audio::mix(track, sound, at);
        // Speeding up shortens the track, so the time shrinks too: 0.62 seconds becomes 0.5 for
        // the guide.
        onsets << double(at) / audio::RATE / speed;
        // Syllables overlap by 0.03 seconds, and a pause is added to that: after a comma, 0.28
        // leaves 0.25 seconds of silence before speeding up. After the last syllable this moves
        // nothing, so a closing mark adds no silence.
        at = track.size() - OVERLAP + audio::samplesIn(spoken.pause);
        toneBefore = spoken.syllable.tone;
    }
    track.resize(track.size() + MARGIN);
    return {audio::spedUp(track, speed), onsets};
}

} // namespace

bool canSpeak(const Syllable& syllable)
{
    return !recordingOf(syllable).empty();
}

QList<Syllable> pronounce(const Utterance& utterance)
{
    QList<Syllable> syllables;
    for (const Spoken& spoken : prepare(utterance))
        syllables << spoken.syllable;
    return syllables;
}

QList<double> onsets(const Utterance& utterance)
{
    return join(utterance).onsets;
}

QByteArray mp3(const Utterance& utterance)
{
    static const Cache cache("speech", {"tools/lib/sound"});
    const QByteArray voice = QByteArray::number(static_cast<int>(utterance.voice));
    // The origin stays out of the key: it changes error messages, not sound.
    return cache.fetch({utterance.text.toUtf8(), utterance.pinyin.toUtf8(), voice},
                       [&] { return audio::toMp3(join(utterance).track); });
}

Utterance utteranceOf(const Syllable& syllable, const Origin& origin)
{
    // Any character will do that does not change its tone.
    return {.text = "字", .pinyin = syllable.numbered(), .origin = origin};
}

QByteArray mp3(const Syllable& syllable, const Origin& origin)
{
    return mp3(utteranceOf(syllable, origin));
}

} // namespace tools::speech
