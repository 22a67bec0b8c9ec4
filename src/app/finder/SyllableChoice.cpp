/*
 * Keeps the chosen initial, final and tone, and decides from the known syllables which keys may
 * follow. Choosing an initial fetches the syllables for judging finals, and choosing a final
 * fetches those for judging tones, so a change at one level resets the levels after it. Both
 * judgements compare whole keys such as "lv4", built in one place.
 */
#include "app/finder/SyllableChoice.h"

#include <QRegularExpression>

const QStringList SyllableChoice::INITIALS = QString("b p m f d t n l g k h j q x z c s zh ch sh r y w").split(' ');
const QStringList SyllableChoice::FINALS = QString("a o e i u ü ai ei ui ao ou iu ie üe er an en in un ün ang eng ing "
                                                   "ong ia ua uo iao ian uai uan üan iang iong uang")
                                               .split(' ');

SyllableChoice::Outcome SyllableChoice::chooseInitial(int index)
{
    _final = _tone = std::nullopt;
    // After clearing, _pyGroup keeps its old content, which does no harm: allowsFinal does not
    // consult it without an initial.
    if (_initial == index) {
        _initial.reset();
        return Outcome::Cleared;
    }
    _initial = index;
    _pyGroup = _syllables(initialText());
    // Finals are judged before a tone is known, so "ba4" has to become "ba" to match a key without
    // a tone.
    _pyGroup.replaceInStrings(QRegularExpression("[1-4]"), {});
    return Outcome::Chosen;
}

SyllableChoice::Outcome SyllableChoice::chooseFinal(int index)
{
    if (!allowsFinal(index))
        return Outcome::Refused;
    if (_final == index)
        return Outcome::Unchanged;
    _final = index;
    _tone.reset();
    // The tone is reset first so that the lookup starts from "ba", not "ba4". It may also return
    // "bai1", but allowsTone compares whole entries such as "ba1".
    _pyGroupTone = _syllables(noTonePy());
    return Outcome::Chosen;
}

SyllableChoice::Outcome SyllableChoice::chooseTone(int index)
{
    // The final is tested separately because allowsTone says yes to every tone while none is
    // chosen.
    if (!_final || !allowsTone(index))
        return Outcome::Refused;
    // exchange stores the new tone and returns the old one, so choosing the same tone again yields
    // Unchanged.
    return std::exchange(_tone, index) == index ? Outcome::Unchanged : Outcome::Chosen;
}

bool SyllableChoice::allowsFinal(int index) const
{
    // After j, both "un" and "ün" would be spelled "jun". Refusing the finals with a true u leaves
    // one key for each syllable.
    if (dropsDots() && FINALS[index].startsWith('u'))
        return false;
    return !_initial || _pyGroup.contains(keyOf(index, {}));
}

bool SyllableChoice::allowsTone(int index) const
{
    return !_final || _pyGroupTone.contains(keyOf(_final, index));
}

QString SyllableChoice::noTonePy() const
{
    return keyOf(_final, _tone);
}

QString SyllableChoice::initialText() const
{
    return _initial ? INITIALS[*_initial] : QString();
}

/// After these initials ü is written u, and a true u does not occur.
bool SyllableChoice::dropsDots() const
{
    return _initial && QString("jqxy").contains(initialText());
}

QString SyllableChoice::spellingWith(std::optional<int> finalIndex) const
{
    QString text = initialText() + (finalIndex ? FINALS[*finalIndex] : QString());
    return dropsDots() ? text.replace(u'ü', u'u') : text;
}

QString SyllableChoice::keyOf(std::optional<int> finalIndex, std::optional<int> toneIndex) const
{
    // The dots are dropped before v is put in: l with ü and the fourth tone gives "lv4", but j
    // with ü gives "ju4".
    return spellingWith(finalIndex).replace(u'ü', u'v') + (toneIndex ? QString::number(*toneIndex + 1) : QString());
}
