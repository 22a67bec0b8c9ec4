/*
 * Takes pinyin apart into letters and a tone, and writes it back with a mark, with a digit or as
 * zhuyin. The conversion to zhuyin doubles as the spelling check: it splits the letters into
 * initial and rhyme, undoes the spelling rules and looks both up, and an empty result makes
 * parsing fail. Longer texts are split into words, read one by one and counted against their
 * characters.
 */
#include "sound/Pinyin.h"

#include <QRegularExpression>

namespace tools {
namespace {

/// The combining marks of tones 1 to 4.
constexpr QStringView TONE_MARKS = u"\u0304\u0301\u030C\u0300";

const QHash<QString, QString> INITIALS = {
    {"", ""},     {"b", "ㄅ"},  {"p", "ㄆ"}, {"m", "ㄇ"}, {"f", "ㄈ"}, {"d", "ㄉ"}, {"t", "ㄊ"}, {"n", "ㄋ"},
    {"l", "ㄌ"},  {"g", "ㄍ"},  {"k", "ㄎ"}, {"h", "ㄏ"}, {"j", "ㄐ"}, {"q", "ㄑ"}, {"x", "ㄒ"}, {"zh", "ㄓ"},
    {"ch", "ㄔ"}, {"sh", "ㄕ"}, {"r", "ㄖ"}, {"z", "ㄗ"}, {"c", "ㄘ"}, {"s", "ㄙ"}, {"y", ""},   {"w", ""}};

// Some rhymes stand here twice, as contracted after a consonant and in full: "liu" looks up "iu",
// while "you" arrives as "iou" from spokenRhyme. The same goes for "ui" and "uei", "un" and "uen".
const QHash<QString, QString> RHYMES = {
    {"a", "ㄚ"},     {"o", "ㄛ"},     {"e", "ㄜ"},     {"ai", "ㄞ"},     {"ei", "ㄟ"},    {"ao", "ㄠ"},
    {"ou", "ㄡ"},    {"an", "ㄢ"},    {"en", "ㄣ"},    {"ang", "ㄤ"},    {"eng", "ㄥ"},   {"er", "ㄦ"},
    {"i", "ㄧ"},     {"ia", "ㄧㄚ"},  {"io", "ㄧㄛ"},  {"ie", "ㄧㄝ"},   {"iao", "ㄧㄠ"}, {"iu", "ㄧㄡ"},
    {"iou", "ㄧㄡ"}, {"ian", "ㄧㄢ"}, {"in", "ㄧㄣ"},  {"iang", "ㄧㄤ"}, {"ing", "ㄧㄥ"}, {"iong", "ㄩㄥ"},
    {"u", "ㄨ"},     {"ua", "ㄨㄚ"},  {"uo", "ㄨㄛ"},  {"uai", "ㄨㄞ"},  {"ui", "ㄨㄟ"},  {"uei", "ㄨㄟ"},
    {"uan", "ㄨㄢ"}, {"un", "ㄨㄣ"},  {"uen", "ㄨㄣ"}, {"uang", "ㄨㄤ"}, {"ong", "ㄨㄥ"}, {"ueng", "ㄨㄥ"},
    {"ü", "ㄩ"},     {"üe", "ㄩㄝ"},  {"üan", "ㄩㄢ"}, {"ün", "ㄩㄣ"}};

/// Undoes the spelling rule by which y and w stand for i and u.
QString spokenRhyme(const QString& initial, const QString& rhyme)
{
    // "yang" becomes "iang" and "wei" becomes "uei". In "yi", "yu" and "wu" the vowel is already
    // there, "yu" having got its dots back in rhyme().
    if (initial == "y" && !rhyme.startsWith('i') && !rhyme.startsWith("ü"))
        return 'i' + rhyme;
    if (initial == "w" && rhyme != "u")
        return 'u' + rhyme;
    return rhyme;
}

qsizetype markedVowel(const QString& letters)
{
    static const QRegularExpression lastVowel("[iouü][^iouü]*$");
    // The order is the rule: a or e takes the mark, then the o of "ou", and otherwise the last
    // vowel, as the i in "gui" and the u in "liu".
    for (const char* first : {"a", "e", "ou"}) {
        if (letters.contains(first))
            return letters.indexOf(first);
    }
    return letters.indexOf(lastVowel);
}

} // namespace

std::optional<Syllable> Syllable::parse(const QString& text)
{
    Syllable syllable;
    int tones = 0;
    // Decomposing turns "ǜ" into u, two dots and a grave accent, so the tone can be taken out
    // alone. The dots stay among the letters and are joined to the u again below.
    for (const QChar letter : text.toLower().normalized(QString::NormalizationForm_D)) {
        // A letter that is no tone mark gives -1 + 1 = 0. Digits outside 1 to 5 stay among the
        // letters, where the lookup then rejects them.
        const qsizetype tone = letter.isDigit() ? letter.digitValue() : TONE_MARKS.indexOf(letter) + 1;
        if (tone >= 1 && tone <= NEUTRAL) {
            syllable.tone = static_cast<int>(tone);
            ++tones;
        } else {
            syllable.letters += letter;
        }
    }
    syllable.letters = syllable.letters.normalized(QString::NormalizationForm_C).replace('v', "ü");
    // A mark together with a digit, as in "hǎo3", counts as two tones and is refused. The letters
    // must be complete by now, since zhuyin() reads them.
    if (tones > 1 || syllable.zhuyin().isEmpty())
        return std::nullopt;
    return syllable;
}

Syllable Syllable::read(const QString& text, const Origin& origin)
{
    const auto syllable = parse(text);
    if (!syllable)
        throw BuildError(origin, QString("\"%1\" is not a syllable of pinyin").arg(text));
    return *syllable;
}

QString Syllable::marked() const
{
    // There are four marks, so the neutral tone must leave before the lookup.
    if (tone == NEUTRAL)
        return letters;
    return QString(letters)
        .insert(markedVowel(letters) + 1, TONE_MARKS[tone - 1])
        .normalized(QString::NormalizationForm_C);
}

QString Syllable::numbered() const
{
    return QString(letters).replace("ü", "v") + QString::number(tone);
}

QString Syllable::zhuyin() const
{
    const QString head = initial();
    // After these initials the i is not written in zhuyin: "shi" is ㄕ alone.
    if (rhyme() == "i" && QStringList{"zh", "ch", "sh", "r", "z", "c", "s"}.contains(head))
        return INITIALS[head];
    const QString tail = RHYMES[spokenRhyme(head, rhyme())];
    // An unknown rhyme must give nothing at all, as the initial by itself would pass for a valid
    // syllable.
    return tail.isEmpty() ? tail : INITIALS[head] + tail;
}

QString Syllable::initial() const
{
    // Two letters are tried first, or "zh" would be taken for "z".
    for (const int length : {2, 1}) {
        if (INITIALS.contains(letters.left(length)))
            return letters.left(length);
    }
    return {};
}

QString Syllable::rhyme() const
{
    const QString written = letters.mid(initial().size());
    // After these initials a written u is spoken ü: "xuan" has the rhyme "üan", whereas "nu" keeps
    // its u.
    const bool dropsDots = written.startsWith('u') && QStringList{"j", "q", "x", "y"}.contains(initial());
    return dropsDots ? "ü" + written.mid(1) : written;
}

bool isHanzi(QChar character)
{
    // The script alone would also let in signs that are not letters, such as the radicals from
    // U+2E80 on.
    return character.script() == QChar::Script_Han && character.isLetter();
}

QList<Syllable> syllablesOf(const QString& text, const QString& pinyin, const Origin& origin)
{
    // The apostrophe is punctuation too, so "xī'ān" gives two syllables. Syllables written
    // together are not split: "nihao" fails as one unknown syllable.
    static const QRegularExpression separator(R"([\s\p{P}\p{Z}]+)");
    QList<Syllable> syllables;
    for (const QString& word : pinyin.split(separator, Qt::SkipEmptyParts))
        syllables << Syllable::read(word, origin);
    if (const auto characters = std::ranges::count_if(text, isHanzi); characters != syllables.size()) {
        throw BuildError(origin, QString("\"%1\" has %2 characters, but its pinyin has %3 syllables")
                                     .arg(text, QString::number(characters), QString::number(syllables.size())));
    }
    return syllables;
}

} // namespace tools
