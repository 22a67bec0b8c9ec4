#include "lessons/CourseCheck.h"

#include "lessons/StrokeNames.h"

namespace tools {
namespace {

void checkPinyin(const speech::Utterance& phrase, const Dictionary& dictionary)
{
    const QString characters = QString(phrase.text).removeIf(std::not_fn(isHanzi));
    const QList<Syllable> syllables = syllablesOf(phrase.text, phrase.pinyin, phrase.origin);
    for (qsizetype i = 0; i < syllables.size(); ++i) {
        if (!dictionary.allows(characters[i], syllables[i]))
            throw BuildError(phrase.origin, QString("%1 is not read \"%2\"").arg(characters[i], syllables[i].marked()));
    }
}

} // namespace

void checkCourses(const Curriculum& curriculum, const Dictionary& dictionary)
{
    for (const Card& card : curriculum.cards()) {
        for (const Character& character : card.characters) {
            if (!Dictionary::characters().contains(character.hanzi))
                throw BuildError(character.origin, QString("there are no strokes for %1").arg(character.hanzi));
            checkPinyin(character.utterance(), dictionary);
            checkPinyin(character.word.utterance(), dictionary);
            checkPinyin(character.sentence.utterance(), dictionary);
        }
        for (const Phrase& sentence : card.story)
            checkPinyin(sentence.utterance(), dictionary);
    }
    checkCourseStrokes(curriculum, courseStrokes());
}

void checkPictures(const Curriculum& curriculum, const Illustrator& illustrator)
{
    for (const Course& course : curriculum.courses()) {
        QList<const Character*> taught;
        for (const Card& card : course.cards) {
            for (const Character& character : card.characters)
                taught << &character;
        }
        for (const Character* character : taught) {
            const QStringList parts = illustrator.partsOf(*character);
            for (const Character* other : taught) {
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
