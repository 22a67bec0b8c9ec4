/*
 * Breaks a syllable into pieces, each pairing what is written with a syllable that can be said.
 * The initial comes first, then the medial if the rhyme has one, then the rest. Only the last
 * piece carries the syllable's own tone; those before it are said in tone 1.
 */
#include "video/Spelling.h"

#include <QHash>

namespace tools::video {
namespace {

const QStringList LEARNT_WHOLE = {"zhi", "chi", "shi", "ri",  "zi",   "ci",  "si",  "yi",
                                  "wu",  "yu",  "ye",  "yue", "yuan", "yin", "yun", "ying"};
const QStringList WITH_MEDIAL = {"ia", "iao", "ian", "iang", "iong", "ua", "uo", "uai", "uan", "uang", "üan"};

/// How rhymes are written when they are said alone.
const QHash<QString, QString> ALONE = {{"i", "yi"},   {"u", "wu"},   {"ü", "yu"},    {"ui", "wei"},
                                       {"iu", "you"}, {"ie", "ye"},  {"üe", "yue"},  {"in", "yin"},
                                       {"un", "wen"}, {"ün", "yun"}, {"ing", "ying"}};

// Adds a vowel so that the initial can be said: "b" gives "bo", "g" gives "ge", "zh" gives "zhi".
// The initial must not be empty, since contains() finds an empty string in any text; spell()
// returns earlier for those.
SpeltPiece initialPiece(const QString& initial)
{
    const QString vowel = initial == "w"                         ? "u"
                          : QString("bpmf").contains(initial)    ? "o"
                          : QString("dtnlgkh").contains(initial) ? "e"
                                                                 : "i";
    return {initial, {initial + vowel, 1}};
}

} // namespace

QList<SpeltPiece> spell(const Syllable& syllable)
{
    if (syllable.initial().isEmpty() || LEARNT_WHOLE.contains(syllable.letters))
        return {};

    QList<SpeltPiece> pieces = {initialPiece(syllable.initial())};
    QString rhyme = syllable.rhyme();
    if (WITH_MEDIAL.contains(rhyme)) {
        // "guāng" has the rhyme "uang", so after "g" come "u", said as "wu", and "āng". Each
        // medial is one letter, hence left(1).
        pieces << SpeltPiece{rhyme.left(1), {ALONE[rhyme.left(1)], 1}};
        rhyme.remove(0, 1);
    }
    pieces << SpeltPiece{Syllable{rhyme, syllable.tone}.marked(), {ALONE.value(rhyme, rhyme), syllable.tone}};
    return pieces;
}

} // namespace tools::video
