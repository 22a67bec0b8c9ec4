/*
 * Writes three independent sets of files from the curriculum: an MP3 for each card with a story, a
 * text for each character, and a calendar page for each character. Each set ends with a JSON file
 * that maps or lists its entries, with paths relative to the upload folder where there are media.
 */
#include "lessons/Site.h"

#include "common/Parallel.h"
#include "common/Tool.h"
#include "lessons/Radicals.h"
#include "lessons/StrokeNames.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tools {
namespace {

QString storyPath(const Card& card)
{
    // Needs a card of at least two characters.
    return QString("story/%1-%2.mp3").arg(card.characters[0].fileStem(), card.characters[1].fileStem());
}

speech::Utterance wholeStory(const Card& card)
{
    // Takes the origin of the first sentence, so the story must not be empty; writeStories removes
    // such cards beforehand.
    speech::Utterance story{.origin = card.story.first().origin};
    for (const Phrase& sentence : card.story) {
        story.text += sentence.text;
        // The space keeps the last syllable of a sentence apart from the first of the next.
        story.pinyin += sentence.pinyin + ' ';
    }
    return story;
}

void writeStories(QList<Card> cards)
{
    cards.removeIf([](const Card& card) { return card.story.isEmpty(); });
    // The const view keeps the shared list from detaching. Tasks write a file each, and the JSON
    // object, which they could not share without a lock, is filled afterwards in one thread.
    parallelForEach(std::as_const(cards), [](const Card& card) {
        writeFile(outputPath("www/plix/upload/" + storyPath(card)), speech::mp3(wholeStory(card)));
    });
    QJsonObject paths;
    for (const Card& card : cards)
        paths[card.word] = storyPath(card);
    writeFile(outputPath("www/plix/stories.json"), QJsonDocument(paths).toJson());
}

/// Without pinyin, which the interface font that shows it draws wrongly.
QString describe(const Character& character)
{
    QStringList strokes;
    for (const QChar code : strokeCodes(character.hanzi, strokeShapes(character.hanzi)))
        strokes << strokeName(code).shown();
    const Composition composition = compositionOf(character.hanzi);
    // All eight texts go into a single arg call, so that a "%1" inside a note or sentence is not
    // taken for a placeholder.
    return QString("%1\n“%2”是%3，部首是“%4”，一共%5画：%6。\n组词：%7。造句：%8")
        .arg(character.note, character.hanzi, composition.structure, composition.radical,
             QString::number(strokes.size()), strokes.join("、"), character.word.shown(), character.sentence.shown());
}

void writeOrigins(const QList<Character>& characters)
{
    QJsonObject texts;
    for (const Character& character : characters)
        texts[QString(character.hanzi)] = describe(character);
    writeFile(outputPath("www/plix/origins.json"), QJsonDocument(texts).toJson());
}

void writeCalendar(const QList<Character>& characters, const Illustrator& illustrator)
{
    QJsonArray days;
    // A plain loop, because the illustrator is for the main thread only.
    for (const Character& character : characters) {
        const QString path = QString("calendar/%1.png").arg(character.fileStem());
        // Counted before the day is appended, so pages are numbered from 1 in the curriculum's
        // order.
        const int number = static_cast<int>(days.size()) + 1;
        writeFile(outputPath("www/app/drov/upload/" + path), illustrator.calendarPage(character, number));
        days << QJsonObject{{"hanzi", QString(character.hanzi)}, {"pic_url", path}};
    }
    writeFile(outputPath("www/app/drov/calendar.json"), QJsonDocument(days).toJson());
}

} // namespace

void writeSite(const Curriculum& curriculum, const Illustrator& illustrator)
{
    writeStories(curriculum.cards());
    writeOrigins(curriculum.characters());
    writeCalendar(curriculum.characters(), illustrator);
}

} // namespace tools
