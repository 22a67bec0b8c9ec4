/*
 * Checks that the pinyin of a text agrees with the known readings of the words in it. The
 * constructor fills two word lists, one from the table and one from the word package; check pairs
 * the phrase's characters with their syllables and looks runs of them up in both. The table goes
 * first and overrides: a package word that touches a character which the table has settled is
 * passed over. The first contradiction throws.
 */
#include "lessons/WordReadings.h"

#include "common/Cache.h"
#include "common/SourceLine.h"
#include "common/Tool.h"
#include "lessons/Course.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace tools {
namespace {

constexpr auto TABLE = "content/dictionary/readings.txt";
constexpr qsizetype LONGEST_PACKAGE_WORD = 4;
/// The keyword of the table's lines that name the characters which a word must settle.
constexpr auto CHARACTERS = "characters";

/// Lines like "朋友 péng you".
QStringList packageLines()
{
    const Cache cache("word-readings", {"tools/lib/lessons/WordReadings.cpp", "scripts/data-packages.txt"});
    return QString(
               cache.fetch({"modern"},
                           [] {
                               const QJsonObject package =
                                   QJsonDocument::fromJson(readFile(packagePath("words/json/modern.json"))).object();
                               QStringList lines;
                               for (const QString& word : package.keys()) {
                                   // Only the first reading that the package gives for a word is
                                   // taken.
                                   if (word.size() > 1 && word.size() <= LONGEST_PACKAGE_WORD)
                                       lines << word + ' ' + package[word][0].toString();
                               }
                               return lines.join('\n').toUtf8();
                           }))
        .split('\n');
}

/// A character of a phrase, with the stretch of text that it stands in.
struct Spot {
    QChar hanzi;
    Syllable syllable;
    int clause = 0; ///< Punctuation ends a clause.
    int word = 0;   ///< A space or punctuation ends a word.
};

// Clause and word numbers count up through the phrase and never fall. In "你好 吗" the space raises
// only the word number; a comma, like any other character that is not a hanzi, would raise both.
QList<Spot> spotsOf(const speech::Utterance& phrase)
{
    const QList<Syllable> syllables = syllablesOf(phrase.text, phrase.pinyin, phrase.origin);
    QList<Spot> spots;
    int clause = 0;
    int word = 0;
    for (const QChar character : phrase.text) {
        if (isHanzi(character)) {
            // The number of spots so far is the index of the next syllable, so there must be one
            // syllable for each hanzi.
            spots << Spot{character, syllables[spots.size()], clause, word};
            continue;
        }
        ++word;
        if (character != ' ')
            ++clause;
    }
    return spots;
}

QString textOf(const QList<Spot>& spots, qsizetype from, qsizetype length)
{
    QString text;
    for (qsizetype i = from; i < from + length; ++i)
        text += spots[i].hanzi;
    return text;
}

/// The package writes 一 and 不 as they are spoken, and gives a full tone to some syllables that the dictionary reads
/// neutral; a neutral tone that it gives holds.
bool fitsPackage(QChar hanzi, const Syllable& written, const Syllable& word)
{
    if (written.letters != word.letters)
        return false;
    // A package reading "péng you" refuses a written "péng yǒu". This test stands before the
    // exception for 一 and 不, so a neutral tone binds them too.
    if (word.tone == Syllable::NEUTRAL)
        return written.tone == Syllable::NEUTRAL;
    return written.tone == word.tone || written.tone == Syllable::NEUTRAL || QStringView(u"一不").contains(hanzi);
}

[[noreturn]] void contradict(const speech::Utterance& phrase, const QString& word, const Spot& spot,
                             const Syllable& right, const QString& source = {})
{
    throw BuildError(phrase.origin, QString("%1 in \"%2\" is read \"%3\", not \"%4\"%5")
                                        .arg(spot.hanzi)
                                        .arg(word, right.marked(), spot.syllable.marked(), source));
}

} // namespace

const WordReadings& WordReadings::load()
{
    // Built at the first call; if that throws, the next call tries again.
    static const WordReadings READINGS;
    return READINGS;
}

WordReadings::WordReadings()
{
    for (const SourceLine& line : readLines(TABLE)) {
        if (line.words().first() == CHARACTERS) {
            _settledCharacters += line.words().mid(1).join("");
            continue;
        }
        const Phrase phrase = Phrase::parse(line.text, line.origin);
        if (phrase.text.size() < 2 || !std::ranges::all_of(phrase.text, isHanzi))
            line.fail(QString("\"%1\" is not a word of two characters or more").arg(phrase.text));
        // Without this, a second line for a word would silently replace the first.
        if (_settled.contains(phrase.text))
            line.fail(QString("\"%1\" is settled already").arg(phrase.text));
        _settled[phrase.text] = {syllablesOf(phrase.text, phrase.pinyin, line.origin), line.origin};
        _table << phrase.utterance();
        // Bounds the runs that check tries, so it must cover the longest word in _settled.
        _longestSettled = std::max(_longestSettled, phrase.text.size());
    }
    for (const QString& line : packageLines()) {
        const QString word = line.section(' ', 0, 0);
        QList<Syllable> syllables;
        for (const QString& pinyin : line.section(' ', 1).split(' ')) {
            if (const auto syllable = Syllable::parse(pinyin))
                syllables << *syllable;
        }
        // Pinyin that did not parse was dropped above. When the counts differ, syllables cannot be
        // matched to characters by position, so the word is left out.
        if (syllables.size() == word.size())
            _package[word] = syllables;
    }
}

void WordReadings::check(const speech::Utterance& phrase) const
{
    const QList<Spot> spots = spotsOf(phrase);
    // Comparing the two ends is enough, since the numbers never fall in between. The bound has to
    // come first, as it keeps the second index inside the list.
    const auto within = [&](qsizetype from, qsizetype length, int Spot::*stretch) {
        return from + length <= spots.size() && spots[from].*stretch == spots[from + length - 1].*stretch;
    };

    std::vector<bool> settled(spots.size());
    // Settled words are found across spaces, but not across punctuation. A match does not end the
    // search: overlapping words, and a short word inside a longer one, must all agree with the
    // phrase.
    for (qsizetype from = 0; from < spots.size(); ++from) {
        for (qsizetype length = 2; length <= _longestSettled && within(from, length, &Spot::clause); ++length) {
            const QString text = textOf(spots, from, length);
            const auto word = _settled.find(text);
            if (word == _settled.end())
                continue;
            for (qsizetype i = 0; i < length; ++i) {
                const Spot& spot = spots[from + i];
                if (spot.syllable != word->syllables[i])
                    contradict(phrase, text, spot, word->syllables[i],
                               QString(" (%1:%2)").arg(word->origin.file).arg(word->origin.line));
                settled[from + i] = true;
            }
        }
    }

    std::vector<bool> known(spots.size());
    for (qsizetype from = 0; from < spots.size(); ++from) {
        for (qsizetype length = 2; length <= LONGEST_PACKAGE_WORD && within(from, length, &Spot::word); ++length) {
            const QString text = textOf(spots, from, length);
            const auto word = _package.find(text);
            // One settled character is enough to set the whole package word aside, and its other
            // characters then need another word to become known.
            if (word == _package.end() ||
                std::any_of(settled.begin() + from, settled.begin() + from + length, std::identity()))
                continue;
            for (qsizetype i = 0; i < length; ++i) {
                if (!fitsPackage(spots[from + i].hanzi, spots[from + i].syllable, (*word)[i]))
                    contradict(phrase, text, spots[from + i], (*word)[i]);
                known[from + i] = true;
            }
        }
    }

    // A character that stands alone is a card's own, which its card reads.
    for (qsizetype i = 0; i < spots.size() && spots.size() > 1; ++i) {
        if (!settled[i] && !known[i] && _settledCharacters.contains(spots[i].hanzi))
            throw BuildError(phrase.origin, QString("%1 in \"%2\" stands in no word that settles its reading: add the "
                                                    "word to %3")
                                                .arg(spots[i].hanzi)
                                                .arg(QString(phrase.text).remove(' '), TABLE));
    }

    // A verb said twice with 一 between, 看一看, has it neutral; 一笔一笔 counts one by one.
    for (qsizetype i = 1; i + 1 < spots.size(); ++i) {
        // In 一笔一笔 the second 一 stands between two 笔, but the 一 before them in the same word rules
        // it out. The test i < 2 guards the index i - 2.
        const bool doubled = spots[i].hanzi == u'一' && spots[i - 1].hanzi == spots[i + 1].hanzi &&
                             within(i - 1, 3, &Spot::word) && spots[i - 1].hanzi != u'一' &&
                             (i < 2 || spots[i - 2].hanzi != u'一' || !within(i - 2, 4, &Spot::word));
        // Settled characters are not exempt: 看一看 written as one word needs the neutral tone even
        // if the table holds it.
        if (doubled && spots[i].syllable.tone != Syllable::NEUTRAL)
            contradict(phrase, textOf(spots, i - 1, 3), spots[i], {"yi", Syllable::NEUTRAL});
    }
}

} // namespace tools
