/*
 * Turns the course files into one checked Curriculum. Curriculum::add reads a file in full into a
 * CourseFile, then takes over its cards through addCard, which runs checkComplete and appends to
 * _characters and _cards, and puts the course itself into _courses last. Lines build on the ones
 * before them: 'char' goes to the latest card, 'say' and 'note' to the latest character. A course
 * can extend only one that was added before it, so the order of the files matters. The first
 * mistake ends the reading with a BuildError at its place.
 */
#include "lessons/Course.h"

#include "common/SourceLine.h"
#include "common/Tool.h"

#include <QRegularExpression>

namespace tools {
namespace {

// The writers of the course files take characters 0 and 1 of a card without asking for its length,
// so they rely on this number.
constexpr int CARD_LENGTH = 2;
constexpr int COURSE_TYPES = 4;
/// The courses of this type tell a story on each card.
constexpr int STORY_TYPE = 0;
// Both ends are allowed: a story has 3 or 4 lines.
constexpr std::pair STORY_LINES = {3, 4};

/// What one course file says.
struct CourseFile {
    Course course;
    std::optional<int> base; ///< The course whose cards come first.
    Origin origin;
};

// The form is both the help text and the count of fields: "course ID | TYPE | TITLE" has two bars,
// so the line is split into three fields. The first still starts with the keyword, which is cut
// off at the first space. An empty field fails.
QStringList fieldsOf(const SourceLine& line, const QString& form)
{
    QStringList fields = line.fields(static_cast<int>(form.count('|')) + 1);
    fields[0] = fields[0].section(' ', 1);
    if (fields.contains(""))
        line.fail("expected: " + form);
    return fields;
}

int numberOf(const QString& text, const SourceLine& line)
{
    bool ok = false;
    // An unsigned short takes 0 to 65535, so a negative or larger number fails here like a word
    // does.
    const int number = text.toUShort(&ok);
    if (!ok)
        line.fail(QString("'%1' is no number").arg(text));
    return number;
}

Course readHeading(const SourceLine& line)
{
    const QStringList fields = fieldsOf(line, "course ID | TYPE | TITLE");
    Course course{.id = numberOf(fields[0], line), .type = numberOf(fields[1], line), .title = fields[2]};
    if (course.type >= COURSE_TYPES)
        line.fail("a course's type is 0 to 3");
    return course;
}

Character readCharacter(const SourceLine& line)
{
    const QStringList fields = fieldsOf(line, "char CHARACTER PINYIN | PICTURE | WORD PINYIN");
    const Phrase self = Phrase::parse(fields[0], line.origin);
    if (self.text.size() != 1)
        line.fail(QString("\"%1\" is not one character").arg(self.text));
    // The syllable is stored as marked() spells it, so later comparisons and tables see one
    // spelling.
    return {.hanzi = self.text[0],
            .pinyin = syllablesOf(self.text, self.pinyin, line.origin).first().marked(),
            .picture = fields[1],
            .word = Phrase::parse(fields[2], line.origin),
            .origin = line.origin};
}

void readLine(const SourceLine& line, CourseFile& file)
{
    // Gives the last entry of a list for the line to add to, or fails when there is none yet, such
    // as a 'say' before any 'char'. The reference holds only until the list grows, so it is
    // fetched anew for each line.
    const auto latest = [&](auto& list, const QString& keyword) -> auto&
    {
        if (list.isEmpty())
            line.fail(QString("a '%1' line must come first").arg(keyword));
        return list.last();
    };
    const auto card = [&]() -> Card& { return latest(file.course.cards, "card"); };
    const auto character = [&]() -> Character& { return latest(card().characters, "char"); };

    const QString keyword = line.words().first();
    const QString rest = line.text.section(' ', 1);
    if (keyword == "extends")
        file.base = numberOf(rest, line);
    else if (keyword == "card")
        file.course.cards << Card{.word = rest, .origin = line.origin};
    else if (keyword == "char")
        card().characters << readCharacter(line);
    else if (keyword == "say")
        character().sentence = Phrase::parse(rest, line.origin);
    else if (keyword == "note")
        character().note = rest;
    else if (keyword == "tell")
        card().story << Phrase::parse(rest, line.origin);
    else
        line.fail("expected extends, card, char, say, note or tell");
}

CourseFile readCourse(const QString& text, const QString& path)
{
    const QList<SourceLine> lines = linesOf(text, path);
    if (lines.isEmpty() || !lines.first().text.startsWith("course "))
        throw BuildError({path, 1}, "a 'course' line must come first");
    CourseFile file{.course = readHeading(lines.first()), .origin = lines.first().origin};
    for (const SourceLine& line : lines.mid(1))
        readLine(line, file);
    return file;
}

// Runs once the whole file is read, because 'say' and 'note' come after their 'char' line and the
// card cannot be judged earlier.
void checkComplete(const Card& card)
{
    QString spelled;
    for (const Character& character : card.characters) {
        spelled += character.hanzi;
        if (character.sentence.text.isEmpty() || character.note.isEmpty())
            throw BuildError(character.origin, QString("%1 needs a 'say' and a 'note' line").arg(character.hanzi));
        for (const Phrase& example : {character.word, character.sentence}) {
            if (!example.text.contains(character.hanzi))
                throw BuildError(example.origin, QString("\"%1\" lacks %2").arg(example.shown(), character.hanzi));
        }
    }
    // The characters must spell the word in its order. Other code looks up the same character by
    // card.word[0] or by characters[0], and both must mean the same one.
    if (spelled != card.word || spelled.size() != CARD_LENGTH)
        throw BuildError(card.origin, "a card is a word of two characters, with a 'char' line for each");
}

} // namespace

Phrase Phrase::parse(const QString& line, const Origin& origin)
{
    // The Latin script includes letters with tone marks. With a to z alone, "爱 ài" would be split
    // before the i.
    static const QRegularExpression LATIN(R"(\p{Latin})");
    const qsizetype start = line.indexOf(LATIN);
    // This covers -1, when there is no pinyin at all, and 0, when there is no text before it.
    if (start < 1)
        throw BuildError(origin, QString("\"%1\" is not a text followed by its pinyin").arg(line));
    return {line.left(start).trimmed(), line.mid(start), origin};
}

Element Character::pictureArt() const
{
    // A picture is never empty here, because fieldsOf refuses empty fields. A capital makes the
    // name itself the tag.
    if (picture[0].isUpper())
        return {.tag = picture, .origin = origin};
    return {
        .tag = "emoji", .attributes = {{"icon", picture}, {"size", QString::number(PICTURE_SIDE)}}, .origin = origin};
}

Curriculum Curriculum::load()
{
    Curriculum curriculum;
    for (const QString& path : findFiles(sourcePath("content/courses"), "*.txt"))
        curriculum.add(readFile(path), path);
    return curriculum;
}

void Curriculum::add(const QString& text, const QString& file)
{
    auto [course, base, origin] = readCourse(text, file);
    const auto earlier = [&](int id) { return std::ranges::find(_courses, id, &Course::id); };
    if (earlier(course.id) != _courses.end())
        throw BuildError(origin, QString("there is a course %1 already").arg(course.id));
    if (base && earlier(*base) == _courses.end())
        throw BuildError(origin, QString("no earlier file holds the course %1 that this one extends").arg(*base));

    // Only the file's own cards are registered, and before the base's cards are put in front. The
    // base's characters are in _characters already and would be refused as repeated.
    for (const Card& card : course.cards)
        addCard(card);
    // The base's list already includes what it inherited itself. If course 3 extends 2 and 2
    // extends 1, course 3 holds the cards of 1, 2 and 3 in that order.
    if (base)
        course.cards = earlier(*base)->cards + course.cards;
    // Inherited cards are checked too: the base may be of a type that asks for no story, while
    // this course does.
    for (const Card& card : course.cards) {
        if (course.type == STORY_TYPE &&
            (card.story.size() < STORY_LINES.first || card.story.size() > STORY_LINES.second))
            throw BuildError(card.origin,
                             QString("a card of a course of type %1 tells a story of %2 or %3 'tell' lines")
                                 .arg(STORY_TYPE)
                                 .arg(STORY_LINES.first)
                                 .arg(STORY_LINES.second));
    }
    _courses << course;
}

const Character* Curriculum::find(QChar hanzi) const
{
    // The pointer leads into _characters, so adding another course can make it invalid.
    const auto found = std::ranges::find(_characters, hanzi, &Character::hanzi);
    return found == _characters.end() ? nullptr : &*found;
}

void Curriculum::addCard(const Card& card)
{
    checkComplete(card);
    for (const Character& character : card.characters) {
        // Characters are appended inside this loop, so the check also covers the card itself: a
        // card 妈妈 is refused at its second 妈.
        if (find(character.hanzi))
            throw BuildError(character.origin, QString("%1 is on an earlier card").arg(character.hanzi));
        // The card match pairs by picture, and its two players may study different courses.
        const auto twin = std::ranges::find(_characters, character.picture, &Character::picture);
        if (twin != _characters.end())
            throw BuildError(character.origin,
                             QString("%1 has the picture '%2' already").arg(twin->hanzi).arg(twin->picture));
        _characters << character;
    }
    _cards << card;
}

} // namespace tools
