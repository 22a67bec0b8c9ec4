/*
 * Checks what the build teaches, speaks and shows against the dictionary, the settled word
 * readings and the pictures. The text checks share one path: checkPinyin first compares every
 * syllable with its character, then has WordReadings judge the phrase. Courses additionally need
 * strokes, and a word that reads its character as taught. Nothing is changed or collected; the
 * first mismatch throws a BuildError that names the place in the source.
 */
#include "lessons/CourseCheck.h"

#include "lessons/StrokeNames.h"
#include "lessons/WordReadings.h"
#include "sound/Prompts.h"
#include "video/BrandFilms.h"
#include "video/Script.h"
#include "video/SeriesMovie.h"

#include <QRegularExpression>

namespace tools {
namespace {

// Pairs the n-th syllable with the n-th Chinese character, so spaces and punctuation must go
// first: "小 老虎。" becomes 小老虎, where syllable 2 belongs to 虎.
void checkSyllables(const speech::Utterance& phrase, const Dictionary& dictionary)
{
    const QString characters = QString(phrase.text).removeIf(std::not_fn(isHanzi));
    const QList<Syllable> syllables = syllablesOf(phrase.text, phrase.pinyin, phrase.origin);
    for (qsizetype i = 0; i < syllables.size(); ++i) {
        if (!dictionary.allows(characters[i], syllables[i]))
            throw BuildError(phrase.origin, QString("%1 is not read \"%2\"").arg(characters[i], syllables[i].marked()));
    }
}

// The first check accepts any reading that a character has. The second is needed for a character
// of several readings, where a valid one can still be wrong in this word.
void checkPinyin(const speech::Utterance& phrase, const Dictionary& dictionary, const WordReadings& words)
{
    checkSyllables(phrase, dictionary);
    words.check(phrase);
}

/// A character of several readings is taught in one of them, and its word must use that one.
void checkTaughtReading(const Character& character)
{
    const Syllable taught = Syllable::read(character.pinyin, character.origin);
    const QString text = QString(character.word.text).removeIf(std::not_fn(isHanzi));
    const QList<Syllable> syllables = syllablesOf(character.word.text, character.word.pinyin, character.origin);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const Syllable& read = syllables[i];
        // A neutral tone counts as the taught reading when the letters agree: with mā taught, "妈妈
        // mā ma" passes, though its second syllable has no tone.
        const bool fits = read == taught || (read.tone == Syllable::NEUTRAL && read.letters == taught.letters);
        // Every place of the character in the word is compared; the other characters are passed
        // over.
        if (text[i] == character.hanzi && !fits)
            throw BuildError(character.origin, QString("%1 is taught as \"%2\", but \"%3\" reads it \"%4\"")
                                                   .arg(character.hanzi)
                                                   .arg(taught.marked(), character.word.shown(), read.marked()));
    }
}

} // namespace

void checkCourses(const Curriculum& curriculum, const Dictionary& dictionary)
{
    const WordReadings& words = WordReadings::load();
    // The settled words are measured against the dictionary before any phrase is measured against
    // them.
    for (const speech::Utterance& word : words.settled())
        checkSyllables(word, dictionary);
    // cards() holds a card once, even when several courses inherit it, so nothing is checked
    // twice.
    for (const Card& card : curriculum.cards()) {
        for (const Character& character : card.characters) {
            if (!Dictionary::characters().contains(character.hanzi))
                throw BuildError(character.origin, QString("there are no strokes for %1").arg(character.hanzi));
            checkPinyin(character.utterance(), dictionary, words);
            checkPinyin(character.word.utterance(), dictionary, words);
            checkTaughtReading(character);
            checkPinyin(character.sentence.utterance(), dictionary, words);
        }
        for (const Phrase& sentence : card.story)
            checkPinyin(sentence.utterance(), dictionary, words);
    }
    checkCourseStrokes(curriculum, courseStrokes());
}

QList<speech::Utterance> spokenTexts()
{
    QList<speech::Utterance> texts;
    for (const QString file : {"content/sounds/prompts.txt", video::Script::FILE, video::BrandFilm::WORDS})
        texts << speech::readPrompts(file).values();
    return texts << video::SeriesMovie::words();
}

void checkSpokenTexts(const QList<speech::Utterance>& texts, const Dictionary& dictionary)
{
    static const QRegularExpression GAP(R"(%\d)");
    const WordReadings& words = WordReadings::load();
    // Each text is a copy, since the gaps are replaced for the check alone.
    for (speech::Utterance text : texts) {
        // The mark keeps the characters on both sides of a gap from being read as one word: "大%1小"
        // becomes "大、小". The pinyin has no syllable for the gap, so there it is just removed.
        text.text.replace(GAP, "、");
        text.pinyin.remove(GAP);
        checkPinyin(text, dictionary, words);
    }
}

void checkPictures(const Curriculum& curriculum, const Illustrator& illustrator)
{
    for (const Course& course : curriculum.courses()) {
        QList<const Character*> taught;
        // These are the course's full cards, inherited ones included, as a learner of this course
        // meets them all together.
        for (const Card& card : course.cards) {
            for (const Character& character : card.characters)
                taught << &character;
        }
        for (const Character* character : taught) {
            const QStringList parts = illustrator.partsOf(*character);
            for (const Character* other : taught) {
                // A character's own picture may be among its parts, so it is left out by address.
                // The outer loop reaches both characters of a pair, so each is tested for
                // containing the other.
                if (other != character && parts.contains(other->picture))
                    throw BuildError(character->origin,
                                     QString("the picture of %1 shows '%2', which is the picture of %3 in course %4")
                                         .arg(character->hanzi)
                                         .arg(other->picture)
                                         .arg(other->hanzi)
                                         .arg(course.id));
            }
        }
    }
}

} // namespace tools
