/*
 * Gives each character its readings, and each reading up to three example words. The constructor
 * starts from the Unihan readings, hands out words in order of preference, sorts each character's
 * readings by how well a child knows their words, and lastly puts what the cards teach in front.
 * Later steps depend on the order left by earlier ones, so they cannot be swapped. Afterwards
 * entries() lists the readings for the finder, and allows() answers whether a character may be
 * read with a syllable.
 */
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
    // Each entry of the package holds the pinyin at 0 and a number at 1, by which the words are
    // ranked.
    const QJsonObject package = wordPackage("modern.json");
    std::vector<std::tuple<qsizetype, double, QString>> ranking;
    for (const QString& word : package.keys()) {
        // The number is negated so that an ascending sort puts the largest first. Single
        // characters and words of more than four are left out.
        if (word.size() > 1 && word.size() <= LONGEST_WORD)
            ranking.emplace_back(word.size(), -package[word][1].toDouble(), word + ' ' + package[word][0].toString());
    }
    // Tuples compare length, then the negated number, then the text, so even ties have a fixed
    // order.
    std::ranges::sort(ranking);
    QStringList lines;
    for (const auto& [length, rarity, line] : ranking)
        lines << line;
    return lines;
}

// A pair found in both lists appears twice here; isWord turns the list into a set.
QStringList allPairs()
{
    QStringList words = wordPackage("complete.json").keys() + wordPackage("modern.json").keys();
    words.removeIf([](const QString& word) { return word.size() != 2; });
    return words;
}

/// The place in the list of the reading that a word speaks, or -1. The word package writes tones as they are spoken:
/// some are neutral, and those of 一 and 不 change.
qsizetype readingFor(const QList<Reading>& readings, const Syllable& spoken)
{
    // An exact match wins, so a character with a neutral reading of its own gets that one.
    // Otherwise the letters decide where the tone may differ: in "东西 dōng xi" the xi finds xī, and
    // 一 spoken as yí finds yī.
    auto found = std::ranges::find(readings, spoken, &Reading::syllable);
    if (found == readings.end()) {
        found = std::ranges::find_if(readings, [&](const Reading& reading) {
            const bool changed = spoken.tone == Syllable::NEUTRAL || QStringView(u"一不").contains(reading.hanzi);
            return changed && reading.syllable.letters == spoken.letters;
        });
    }
    return found == readings.end() ? -1 : found - readings.begin();
}

/// The syllables of a word, or nothing unless there is one for each character.
QList<Syllable> syllablesOf(const QString& word, const QString& pinyin)
{
    // Unreadable parts are dropped, and the count at the end catches the gap: a partial list would
    // pair syllables with the wrong characters.
    QList<Syllable> syllables;
    for (const QString& written : pinyin.split(' ', Qt::SkipEmptyParts)) {
        if (const auto syllable = Syllable::parse(written))
            syllables << *syllable;
    }
    return syllables.size() == word.size() ? syllables : QList<Syllable>();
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
    // Both iterators come from the same static string, which characters() returns by reference.
    static const QSet<QChar> DRAWN(Dictionary::characters().begin(), Dictionary::characters().end());
    return std::ranges::all_of(word, [](QChar hanzi) { return DRAWN.contains(hanzi); });
}

[[noreturn]] void refuse(const PickedWord& picked, const QString& reason)
{
    throw BuildError(picked.origin, picked.word + ": " + reason);
}

// The first words offered win: a full reading ignores further ones, and a word is never listed
// twice. This makes the order of the callers a ranking.
void offer(Reading& reading, const QString& word)
{
    if (hasRoom(reading) && !reading.words.contains(word))
        reading.words << word;
}

} // namespace

// Reads lines of words, each with its pinyin after it if it needs one: "茄子 qié zi 老虎" gives 茄子
// with two syllables and 老虎 with none.
QList<PickedWord> pickedWords(const QString& text, const QString& file)
{
    QList<PickedWord> words;
    for (const SourceLine& line : linesOf(text, file)) {
        // The words are collected line by line, so pinyin at the start of a line cannot attach to
        // the last word of the line before.
        QList<PickedWord> own;
        for (const QString& item : line.words()) {
            if (isHanzi(item[0]))
                own << PickedWord{item, {}, line.origin};
            else if (!own.isEmpty())
                own.last().pinyin << Syllable::read(item, line.origin);
            else
                line.fail(QString("the pinyin \"%1\" follows no word").arg(item));
        }
        for (const PickedWord& picked : own) {
            // Missing pinyin is fine here; readingsIn decides whether the word can do without it.
            if (!picked.pinyin.isEmpty() && picked.pinyin.size() != picked.word.size()) {
                line.fail(
                    QString("%1 has %2 characters, but its pinyin has %3 syllables")
                        .arg(picked.word, QString::number(picked.word.size()), QString::number(picked.pinyin.size())));
            }
        }
        words << own;
    }
    return words;
}

const QString& Dictionary::characters()
{
    static const QString CHARACTERS = [] {
        QByteArray codes;
        // These 72 rows of 94 cells are the part of GB 2312 with the Chinese characters, 6768
        // codes in all. A few cells are unassigned, and what they decode to is removed below.
        for (int row = 0xB0; row <= 0xF7; ++row) {
            for (int cell = 0xA1; cell <= 0xFE; ++cell)
                codes.append(static_cast<char>(row)).append(static_cast<char>(cell));
        }
        return QString(QStringDecoder("GB2312").decode(codes)).removeIf(std::not_fn(isHanzi));
    }();
    return CHARACTERS;
}

// Knows words of exactly two characters; any other text gives false.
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
    // A reading comes first when a child knows a word of it, then one with any word: 茄 is read qié for 茄子 before
    // jiā, the reading that the dictionaries put first, for the adults' 茄克.
    const auto knownToChildren = [this](const Reading& reading) {
        // Looking at the first word is enough: addWords offers the children's words before all
        // others, so if a reading has one, it stands first.
        return hasWords(reading) && _childWords.contains(reading.words.first());
    };
    // Both partitions keep the order within their groups. The second one runs last and so decides
    // first: children's readings, then others with words, then those without.
    for (QList<Reading>& readings : _readings) {
        std::stable_partition(readings.begin(), readings.end(), hasWords);
        std::stable_partition(readings.begin(), readings.end(), knownToChildren);
    }
    // The cards come after the sorting, so that the taught reading and its words stay in front.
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
        // A copy, so that the raised frequency below stays out of the stored readings.
        QList<Reading> all = readings(characters()[i]);
        if (std::ranges::none_of(all, hasWords)) {
            // Only the first COMMON characters must have a word. A rarer one without any is left
            // out of the finder quietly, while the common ones are gathered so that one error
            // names them all.
            if (i < COMMON)
                wordless += characters()[i];
            continue;
        }
        // The first reading gets the highest frequency among them, so the sort below cannot move
        // another reading ahead of it. With 3 and 40, both become 40, and the stable sort keeps
        // their order.
        all.first().frequency = std::ranges::max(all, {}, &Reading::frequency).frequency;
        // The finder lists the character under each reading, also one that has no fit word and so shows none.
        entries << all;
    }
    if (!wordless.isEmpty())
        throw BuildError("content/dictionary/last-words.txt needs a word for each of " + wordless);
    std::ranges::stable_sort(entries, std::greater(), &Reading::frequency);
    return entries;
}

bool Dictionary::allows(QChar hanzi, const Syllable& syllable) const
{
    // A neutral syllable passes when any reading has its letters, since words often drop the tone.
    // Unlike readingFor, this makes no exception for the changing tones of 一 and 不.
    return std::ranges::any_of(readings(hanzi), [&](const Reading& reading) {
        return reading.syllable == syllable ||
               (syllable.tone == Syllable::NEUTRAL && reading.syllable.letters == syllable.letters);
    });
}

QList<Syllable> Dictionary::readingsIn(const PickedWord& picked) const
{
    const QList<Syllable> listed = syllablesOf(picked.word, _pinyin.value(picked.word));
    // The pinyin written after the word goes before that of the word package; both may be missing.
    const QList<Syllable>& spoken = picked.pinyin.isEmpty() ? listed : picked.pinyin;
    QList<Syllable> placed;
    for (qsizetype i = 0; i < picked.word.size(); ++i) {
        const QChar hanzi = picked.word[i];
        const QList<Reading> all = readings(hanzi);
        if (all.isEmpty())
            refuse(picked, QString("%1 is none of the characters that the app can draw").arg(hanzi));
        // Without any pinyin the word is accepted only if each of its characters has a single
        // reading, which is then place 0.
        if (spoken.isEmpty() && all.size() > 1) {
            QStringList names;
            for (const Reading& reading : all)
                names << reading.syllable.marked();
            refuse(picked,
                   QString("%1 is read %2, so the word needs its pinyin after it").arg(hanzi, names.join(" or ")));
        }
        const qsizetype reading = spoken.isEmpty() ? 0 : readingFor(all, spoken[i]);
        if (reading < 0)
            refuse(picked, QString("%1 is not read \"%2\"").arg(hanzi, spoken[i].marked()));
        // The places of the readings are compared, not the syllables, so bú in one source and bù
        // in the other agree on the reading of 不.
        if (!listed.isEmpty() && readingFor(all, listed[i]) != reading)
            refuse(picked, QString("the word package reads it \"%1\"").arg(_pinyin.value(picked.word)));
        // The result holds the dictionary's own syllables, not the spoken ones, so addWord finds
        // them again by an exact match.
        placed << all[reading].syllable;
    }
    return placed;
}

void Dictionary::addWords()
{
    QStringList ranked;
    for (const QString& line : cachedLines("ranked", rankedWords)) {
        // In "老虎 lǎo hǔ" the space is at 2, so the word is the first two characters and the pinyin
        // starts at 3.
        ranked << line.left(line.indexOf(' '));
        _pinyin[ranked.last()] = line.mid(ranked.last().size() + 1);
    }
    // The order of the three sources is their rank, since a reading takes three words at most.
    // This call needs _pinyin filled, because readingsIn looks words up there.
    _childWords = addPickedWords("content/dictionary/good-words.txt", Offer::ToAll);
    const QRegularExpression unfit(readWords("content/dictionary/unfit-words.txt").join('|'));
    for (const QString& word : ranked) {
        // A word is dropped if an unfit one occurs anywhere in it, not just when it equals one.
        if (!word.contains(unfit) && isDrawn(word))
            addWord(word, _pinyin[word].split(' '), Offer::ToAll);
    }
    addPickedWords("content/dictionary/last-words.txt", Offer::ToWordless);
}

QSet<QString> Dictionary::addPickedWords(const QString& file, Offer to)
{
    QSet<QString> words;
    for (const PickedWord& picked : pickedWords(QString::fromUtf8(readFile(sourcePath(file))), file)) {
        QStringList pinyin;
        // readingsIn throws for a word that cannot be placed, so nothing of that word is offered
        // before it has been checked whole.
        for (const Syllable& syllable : readingsIn(picked))
            pinyin << syllable.marked();
        addWord(picked.word, pinyin, to);
        words << picked.word;
    }
    return words;
}

void Dictionary::addWord(const QString& word, const QStringList& pinyin, Offer to)
{
    // The word is offered to each of its characters separately, so one word can serve several of
    // them. Characters without readings or room are passed over.
    for (qsizetype i = 0; i < word.size(); ++i) {
        const auto readings = _readings.find(word[i]);
        if (readings == _readings.end() || std::ranges::none_of(*readings, hasRoom))
            continue;
        // Only to the reading that the word's own syllable for this character names.
        const auto spoken = Syllable::parse(pinyin.value(i));
        const qsizetype reading = spoken ? readingFor(*readings, *spoken) : -1;
        // ToWordless looks at the single reading: it takes the first such word, and a second one
        // for the same reading finds it no longer wordless.
        if (reading >= 0 && (to == Offer::ToAll || !hasWords((*readings)[reading])))
            offer((*readings)[reading], word);
    }
}

void Dictionary::putFirst(const Character& character, const QString& cardWord)
{
    QList<Reading>& readings = _readings[character.hanzi];
    const auto taught = std::ranges::find(readings, Syllable::parse(character.pinyin), &Reading::syllable);
    if (taught == readings.end())
        return; // The check of the courses reports it.
    // Moves the taught reading to the front and keeps the order of the rest: a, b, c with c taught
    // becomes c, a, b.
    std::rotate(readings.begin(), taught, taught + 1);
    // The words are taken out and offered anew behind the character's word and the card's word. If
    // those two are new and differ, only the first of three former words keeps a place.
    const QStringList others = std::exchange(readings.first().words, {});
    for (const QString& word : QStringList{character.word.shown(), cardWord} + others)
        offer(readings.first(), word);
}

} // namespace tools
