#include "lessons/Dictionary.h"

#include "common/Cache.h"
#include "common/SourceLine.h"
#include "common/Tool.h"
#include "lessons/Unihan.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>

namespace tools {
namespace {

constexpr int LONGEST_WORD = 4;
constexpr int WORDS_PER_READING = 3;

QJsonObject wordPackage(const QString& name)
{
    return QJsonDocument::fromJson(readFile(packagePath("words/json/" + name))).object();
}

/// A list of lines that only the word package and this file shape.
QStringList cachedLines(const QByteArray& name, const std::function<QStringList()>& make)
{
    const Cache cache("words", {"tools/lib/lessons/Dictionary.cpp", "scripts/data-packages.txt"});
    return QString(cache.fetch({name}, [&] { return make().join('\n').toUtf8(); })).split('\n');
}

/// Lines like "老虎 lǎo hǔ": shorter words first, and among those the commonest.
QStringList rankedWords()
{
    const QJsonObject package = wordPackage("modern.json");
    std::vector<std::tuple<qsizetype, double, QString>> ranking;
    for (const QString& word : package.keys()) {
        if (word.size() > 1 && word.size() <= LONGEST_WORD)
            ranking.emplace_back(word.size(), -package[word][1].toDouble(), word + ' ' + package[word][0].toString());
    }
    std::ranges::sort(ranking);
    QStringList lines;
    for (const auto& [length, rarity, line] : ranking)
        lines << line;
    return lines;
}

QStringList allPairs()
{
    QStringList words = wordPackage("complete.json").keys() + wordPackage("modern.json").keys();
    words.removeIf([](const QString& word) { return word.size() != 2; });
    return words;
}

/// The word package writes tones as they are spoken: some are neutral, and those of 一 and 不 change.
Reading* readingFor(QList<Reading>& readings, const Syllable& spoken)
{
    auto found = std::ranges::find(readings, spoken, &Reading::syllable);
    if (found == readings.end()) {
        found = std::ranges::find_if(readings, [&](const Reading& reading) {
            const bool changed = spoken.tone == Syllable::NEUTRAL || QStringView(u"一不").contains(reading.hanzi);
            return changed && reading.syllable.letters == spoken.letters;
        });
    }
    return found == readings.end() ? nullptr : &*found;
}

bool hasWords(const Reading& reading)
{
    return !reading.words.isEmpty();
}

bool hasRoom(const Reading& reading)
{
    return reading.words.size() < WORDS_PER_READING;
}

/// Whether the character font draws the whole word. It holds the characters of GB 2312, and no others.
bool isDrawn(const QString& word)
{
    static const QSet<QChar> DRAWN(Dictionary::characters().begin(), Dictionary::characters().end());
    return std::ranges::all_of(word, [](QChar hanzi) { return DRAWN.contains(hanzi); });
}

void offer(Reading& reading, const QString& word)
{
    if (hasRoom(reading) && !reading.words.contains(word))
        reading.words << word;
}

} // namespace

const QString& Dictionary::characters()
{
    static const QString CHARACTERS = [] {
        QByteArray codes;
        for (int row = 0xB0; row <= 0xF7; ++row) {
            for (int cell = 0xA1; cell <= 0xFE; ++cell)
                codes.append(static_cast<char>(row)).append(static_cast<char>(cell));
        }
        return QString(QStringDecoder("GB2312").decode(codes)).removeIf(std::not_fn(isHanzi));
    }();
    return CHARACTERS;
}

bool Dictionary::isWord(const QString& pair)
{
    static const QSet<QString> PAIRS = [] {
        const QStringList pairs = cachedLines("pairs", allPairs);
        return QSet(pairs.begin(), pairs.end());
    }();
    return PAIRS.contains(pair);
}

Dictionary::Dictionary(const Curriculum& curriculum) : _readings(unihanReadings())
{
    addWords();
    for (QList<Reading>& readings : _readings)
        std::stable_partition(readings.begin(), readings.end(), hasWords);
    for (const Card& card : curriculum.cards()) {
        for (const Character& character : card.characters)
            putFirst(character, card.word);
    }
}

QList<Reading> Dictionary::entries() const
{
    QList<Reading> entries;
    QString wordless;
    for (qsizetype i = 0; i < characters().size(); ++i) {
        QList<Reading> all = readings(characters()[i]);
        if (std::ranges::none_of(all, hasWords)) {
            if (i < COMMON)
                wordless += characters()[i];
            continue;
        }
        all.first().frequency = std::ranges::max(all, {}, &Reading::frequency).frequency;
        std::ranges::copy_if(all, std::back_inserter(entries), hasWords);
    }
    if (!wordless.isEmpty())
        throw BuildError("content/dictionary/last-words.txt needs a word for each of " + wordless);
    std::ranges::stable_sort(entries, std::greater(), &Reading::frequency);
    return entries;
}

bool Dictionary::allows(QChar hanzi, const Syllable& syllable) const
{
    return std::ranges::any_of(readings(hanzi), [&](const Reading& reading) {
        return reading.syllable == syllable ||
               (syllable.tone == Syllable::NEUTRAL && reading.syllable.letters == syllable.letters);
    });
}

void Dictionary::addWords()
{
    QStringList ranked;
    QHash<QString, QString> pinyin;
    for (const QString& line : cachedLines("ranked", rankedWords)) {
        ranked << line.left(line.indexOf(' '));
        pinyin[ranked.last()] = line.mid(ranked.last().size() + 1);
    }
    const auto add = [&](const QStringList& words, Offer to) {
        for (const QString& word : words) {
            if (pinyin.contains(word))
                addWord(word, pinyin[word], to);
            else
                addUnlistedWord(word, to);
        }
    };

    const QStringList good = readWords("content/dictionary/good-words.txt");
    add(good, Offer::ToAll);
    const QRegularExpression unfit(readWords("content/dictionary/unfit-words.txt").join('|'));
    for (const QString& word : ranked) {
        if (!word.contains(unfit) && isDrawn(word))
            addWord(word, pinyin[word], Offer::ToAll);
    }
    add(readWords("content/dictionary/last-words.txt"), Offer::ToWordless);
    // Their pinyin is unknown, so only now may they go to a character of several readings.
    for (const QString& word : good) {
        if (!pinyin.contains(word))
            addUnlistedWord(word, Offer::ToWordless);
    }
}

void Dictionary::addWord(const QString& word, const QString& pinyin, Offer to)
{
    for (qsizetype i = 0; i < word.size(); ++i) {
        const auto readings = _readings.find(word[i]);
        if (readings == _readings.end() || std::ranges::none_of(*readings, hasRoom))
            continue;
        const auto spoken = Syllable::parse(pinyin.section(' ', i, i));
        Reading* reading = spoken ? readingFor(*readings, *spoken) : nullptr;
        if (reading && (to == Offer::ToAll || !hasWords(*reading)))
            offer(*reading, word);
    }
}

/// Its pinyin is unknown: a character with one reading may take it, and a character with several only for its main
/// reading, when that has no word.
void Dictionary::addUnlistedWord(const QString& word, Offer to)
{
    for (const QChar hanzi : word) {
        QList<Reading>& readings = _readings[hanzi];
        if (readings.isEmpty())
            continue;
        if (to == Offer::ToAll ? readings.size() == 1 : !hasWords(readings.first()))
            offer(readings.first(), word);
    }
}

void Dictionary::putFirst(const Character& character, const QString& cardWord)
{
    QList<Reading>& readings = _readings[character.hanzi];
    const auto taught = std::ranges::find(readings, Syllable::parse(character.pinyin), &Reading::syllable);
    if (taught == readings.end())
        return; // The check of the courses reports it.
    std::rotate(readings.begin(), taught, taught + 1);
    const QStringList others = std::exchange(readings.first().words, {});
    for (const QString& word : QStringList{character.word.shown(), cardWord} + others)
        offer(readings.first(), word);
}

} // namespace tools
