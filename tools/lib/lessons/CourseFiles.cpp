/*
 * Writes what the app and the server need from the finished curriculum: databases, packs of sounds
 * and pictures, and the catalogue. writeCourseFiles first makes the media of all characters and
 * the finder's entries, once, because every course reuses them. Each course then gets its own
 * database and packs, and the starter course goes to other places than the rest and gets no
 * catalogue row. The files that span all courses come last. The code counts on the curriculum's
 * promise that a card has exactly two characters, spelling its word.
 */
#include "lessons/CourseFiles.h"

#include "common/Parallel.h"
#include "common/SourceLine.h"
#include "common/Tool.h"
#include "lessons/DatabaseWriter.h"
#include "lessons/Packs.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tools {
namespace {

/// Sharp on a 1920 x 1080 screen where each is shown largest: the review, the card match and the card grid.
constexpr int CARD_PICTURE_PIXELS = 512;
constexpr int MATCH_PICTURE_PIXELS = 320;
constexpr int ICON_PIXELS = 128;

constexpr int WRONG_ANSWERS = 6;

// The encoded sounds and pictures of one character, kept in memory because both the courses that
// hold it and the common packs take them from here.
struct Media {
    QByteArray sound;
    QByteArray sentence;
    QByteArray cardPicture;
    QByteArray matchPicture;
    QByteArray icon;
};
using MediaByCharacter = std::map<QChar, Media>;

MediaByCharacter makeMedia(const QList<Character>& characters, const Illustrator& illustrator)
{
    MediaByCharacter media;
    for (const Character& character : characters) {
        // This loop also creates every entry of the map, which the parallel part below needs.
        media[character.hanzi] = {.cardPicture = illustrator.picture(character, CARD_PICTURE_PIXELS),
                                  .matchPicture = illustrator.picture(character, MATCH_PICTURE_PIXELS),
                                  .icon = illustrator.picture(character, ICON_PIXELS)};
    }
    parallelForEach(characters, [&](const Character& character) {
        // at() finds an entry and never inserts one, so the map keeps its shape while the tasks
        // run. Each task writes only the two sounds of its own character, and no character occurs
        // twice in the curriculum.
        Media& own = media.at(character.hanzi);
        own.sound = speech::mp3(character.utterance());
        own.sentence = speech::mp3(character.sentence.utterance());
    });
    return media;
}

void addCards(DatabaseWriter& database, const Course& course)
{
    DatabaseWriter::Rows cards;
    for (const Card& card : course.cards) {
        const Character& first = card.characters[0];
        const Character& second = card.characters[1];
        // Row numbers start at 1. The readings of both characters share one column, like "lǎo|hǔ".
        cards << QVariantList{cards.size() + 1,       card.word,           QString(first.pinyin + '|' + second.pinyin),
                              first.word.shown(),     second.word.shown(), first.sentence.shown(),
                              second.sentence.shown()};
    }
    database.addTable("card", "id INTEGER PRIMARY KEY, hz TEXT, py TEXT, ci1 TEXT, ci2 TEXT, jz1 TEXT, jz2 TEXT",
                      cards);
    // The address stays empty: only the server knows where it runs.
    database.addTable("packinfo", "memid INTEGER, type INTEGER, d_url TEXT", {{course.id, course.type, ""}});
}

// Fills the finder's two tables: "zi" has a row for each reading of a character, "py" one for each
// syllable that occurs.
void addFinderTables(DatabaseWriter& database, const QList<Reading>& entries)
{
    DatabaseWriter::Rows readings;
    QMap<QString, QVariantList> syllables;
    for (const Reading& entry : entries) {
        const QString marked = entry.syllable.marked();
        // A reading without a word keeps its row, with an empty text in place of the word.
        readings << QVariantList{entry.hanzi, marked, entry.words.value(0, "")};
        // The map's key drops repeats and sorts the syllables by their numbered form. A syllable
        // in the neutral tone gets no row in "py", though its characters stay in "zi".
        if (entry.syllable.tone != Syllable::NEUTRAL)
            syllables[entry.syllable.numbered()] = {entry.syllable.numbered(), marked};
    }
    database.addTable("zi", "hz TEXT, pinyin TEXT, ci TEXT", readings, {"hz", "pinyin"});
    database.addTable("py", "py TEXT, pinyin TEXT", syllables.values(), {"py"});
}

// The finder tables and the list of videos are the same in every course's database; only the cards
// and the pack information differ.
QByteArray courseDatabase(const Course& course, const QList<Character>& withVideo, const QList<Reading>& entries)
{
    DatabaseWriter database;
    addCards(database, course);
    addFinderTables(database, entries);
    DatabaseWriter::Rows videos;
    for (const Character& character : withVideo)
        videos << QVariantList{videos.size() + 1, character.hanzi, character.fileStem()};
    database.addTable("hz_enc", "id INTEGER PRIMARY KEY, hz TEXT, enc TEXT", videos, {"hz"});
    return database.bytes();
}

/// Gives the course's row of the catalogue, unless it is built in.
std::optional<QJsonObject> writeCourse(const Course& course, const QByteArray& database, const MediaByCharacter& media)
{
    QList<QByteArrayList> items;
    QList<QByteArrayList> icons;
    for (const Card& card : course.cards) {
        // The lookup by the letters of the word cannot miss, because checkComplete made sure that
        // the card's characters spell it.
        const Media& first = media.at(card.word[0]);
        const Media& second = media.at(card.word[1]);
        // The app reads nothing from the third and fourth places.
        items << QByteArrayList{first.sound,       second.sound,      {}, {}, first.sentence, second.sentence,
                                first.cardPicture, second.cardPicture};
        icons << QByteArrayList{first.icon, second.icon};
    }
    // The starter course is written as three loose files under data/, and the empty result keeps
    // it out of the catalogue.
    if (course.id == Course::STARTER) {
        writeFile(outputPath("data/zi.db"), database);
        writeFile(outputPath("data/card/card.bin"), packs::cardPack(items));
        writeFile(outputPath("data/card/card_image.bin"), packs::cardPack(icons));
        return std::nullopt;
    }
    // The path is relative to www/ and goes unchanged into the catalogue, so the file and its row
    // cannot drift apart.
    const QString path = QString("app/drov/upload/course/card_%1.bin").arg(course.id);
    writeFile(outputPath("www/" + path),
              packs::coursePackage(database, packs::cardPack(items), packs::cardPack(icons)));
    // "hzcnt" counts characters, two to a card: 30 cards give 60. Inherited cards count as well.
    return QJsonObject{
        {"memid", course.id},  {"title", course.title}, {"title2", ""}, {"hzcnt", course.cards.size() * 2},
        {"type", course.type}, {"toplevel", 0},         {"path", path}};
}

// Rows and pack entries are appended in the same step, so the n-th picture and the n-th sound
// belong to the row of "hzinfo" with the id n. An entry skipped in one of them would shift all
// that follow.
void writeCharacterFiles(const Curriculum& curriculum, const MediaByCharacter& media)
{
    DatabaseWriter::Rows infos;
    DatabaseWriter::Rows questions;
    QByteArrayList pictures;
    QByteArrayList sounds;
    for (const Card& card : curriculum.cards()) {
        for (const Character& character : card.characters) {
            infos << QVariantList{infos.size() + 1, character.hanzi, character.pinyin};
            // The card's own word, because the child has met both of its characters.
            questions << QVariantList{character.hanzi, card.word, wrongAnswers(character.hanzi, card.word)};
            pictures << media.at(character.hanzi).matchPicture;
            sounds << media.at(character.hanzi).sound;
        }
    }
    DatabaseWriter database;
    database.addTable("hzinfo", "id INTEGER PRIMARY KEY, hz TEXT, py TEXT", infos, {"hz"});
    database.addTable("hztest", "hz TEXT, ci TEXT, asw TEXT", questions, {"hz"});
    writeFile(outputPath("data/hz.db"), database.bytes());
    writeFile(outputPath("data/hz_img.bin"), packs::blobPack(pictures));
    writeFile(outputPath("data/hz_voi.bin"), packs::blobPack(sounds));
}

} // namespace

// The catalogue lists the courses in the order of the curriculum.
void writeCourseFiles(const Curriculum& curriculum, const Dictionary& dictionary, const Illustrator& illustrator)
{
    const MediaByCharacter media = makeMedia(curriculum.characters(), illustrator);
    const QList<Reading> entries = dictionary.entries();
    QJsonArray catalogue;
    for (const Course& course : curriculum.courses()) {
        if (const auto row = writeCourse(course, courseDatabase(course, curriculum.characters(), entries), media))
            catalogue << *row;
    }
    writeFile(outputPath("www/app/drov/catalogue.json"), QJsonDocument(catalogue).toJson());
    writeCharacterFiles(curriculum, media);
}

// Takes the first six fitting candidates, starting at a place that depends on the character. The
// same input gives the same answers in each build, while different characters tend to get
// different ones.
QString wrongAnswers(QChar hanzi, const QString& word)
{
    static const QStringList CANDIDATES = readWords("content/dictionary/wrong-answers.txt");
    QString answers;
    for (qsizetype i = 0; i < CANDIDATES.size() && answers.size() < WRONG_ANSWERS; ++i) {
        // With 100 candidates, 老 (U+8001, or 32769) would start at place 69 and go on past the end
        // to place 0. The loop's bound keeps a candidate from being visited twice.
        const QString& other = CANDIDATES[(hanzi.unicode() + i) % CANDIDATES.size()];
        // The candidate takes the place of the other character: for 虎 in 老虎 the pair tested is the
        // candidate and 虎, for 老 it is 老 and the candidate. A pair that is a word would be a
        // second right answer. The characters of the word itself are never offered.
        if (!word.contains(other) && !Dictionary::isWord(word.endsWith(hanzi) ? other + hanzi : hanzi + other))
            answers += other;
    }
    // A short list stops the build rather than giving a question with fewer answers.
    if (answers.size() < WRONG_ANSWERS)
        throw BuildError(QString("content/dictionary/wrong-answers.txt has too few for %1").arg(hanzi));
    return answers;
}

} // namespace tools
