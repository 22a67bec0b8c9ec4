#pragma once

#include "art/Element.h"
#include "sound/Speech.h"

namespace tools {

/// Chinese text with its hand-written pinyin.
struct Phrase {
    /// Reads "小 老虎。 xiǎo lǎo hǔ": the pinyin starts at the first Latin letter.
    static Phrase parse(const QString& line, const Origin& origin);

    /// The text as it is shown, without the spaces that divide its words for speech.
    QString shown() const { return QString(text).remove(' '); }
    speech::Utterance utterance() const { return {.text = text, .pinyin = pinyin, .origin = origin}; }

    QString text;
    QString pinyin;
    Origin origin;
};

/// A character as a course teaches it.
struct Character {
    /// The picture is centred on the origin and fits a square of this side.
    static constexpr int PICTURE_SIDE = 100;

    /// The picture as art: an <emoji>, or the use of a template.
    Element pictureArt() const;
    /// The character spoken by itself.
    speech::Utterance utterance() const { return {.text = hanzi, .pinyin = pinyin, .origin = origin}; }
    /// What its files are called, like its video.
    QString fileStem() const { return 'u' + QString::number(hanzi.unicode(), 16); }

    QChar hanzi;
    QString pinyin;
    QString picture; ///< An emoji's name or, with a capital, a template's.
    Phrase word;
    Phrase sentence;
    QString note; ///< On its shape and use.
    Origin origin;
};

struct Card {
    QString word;
    QList<Character> characters;
    QList<Phrase> story; ///< Its sentences; a card need not have one.
    Origin origin;
};

struct Course {
    static constexpr int STARTER = 0;

    int id = STARTER;
    int type = 0;
    QString title;
    QList<Card> cards;
};

/// All courses, as content/courses/ describes them. See docs/content.md.
class Curriculum {
public:
    static Curriculum load();

    /// Adds the course of one file. Throws BuildError when it is incomplete or repeats a character or a picture.
    void add(const QString& text, const QString& file);

    const QList<Course>& courses() const { return _courses; }
    /// Every card and every character once, in the order of the courses.
    const QList<Card>& cards() const { return _cards; }
    const QList<Character>& characters() const { return _characters; }
    /// Null when no course teaches it.
    const Character* find(QChar hanzi) const;

private:
    void addCard(const Card& card);

    QList<Course> _courses;
    QList<Card> _cards;
    QList<Character> _characters;
};

} // namespace tools
