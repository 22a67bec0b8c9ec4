#pragma once

#include "lessons/Course.h"

#include <QHash>
#include <QSet>

namespace tools {

/// One way to read a character.
struct Reading {
    QChar hanzi;
    Syllable syllable;
    QStringList words; ///< Fit for children, the best first.
    double frequency = 0;
};

/// A word of a hand-made list of content/dictionary/, with the pinyin that may follow it there: "耪地 pǎng dì".
struct PickedWord {
    QString word;
    QList<Syllable> pinyin; ///< Empty when the list gives none.
    Origin origin;
};

/// The words of such a list. Throws BuildError for pinyin that follows no word or does not fit the word before it.
QList<PickedWord> pickedWords(const QString& text, const QString& file);

/// The characters of GB2312 with their readings and words, from Unihan, the word package and content/dictionary/.
class Dictionary {
public:
    /// How many of the characters, from the first, are in common use.
    static constexpr int COMMON = 3755;

    /// All 6,763, in the standard's order.
    static const QString& characters();
    /// Whether two characters make a word, however rare.
    static bool isWord(const QString& pair);

    /// What the courses teach comes first: a character's reading and its words.
    explicit Dictionary(const Curriculum& curriculum);

    /// The main reading first.
    QList<Reading> readings(QChar hanzi) const { return _readings.value(hanzi); }
    /// Every reading of the characters that have a word, the commonest first; a character's main reading, which has a
    /// word, comes before its others, which may have none. Throws BuildError when a common character has no word.
    QList<Reading> entries() const;
    /// Any reading may lose its tone.
    bool allows(QChar hanzi, const Syllable& syllable) const;
    /// The reading that each character has in a hand-picked word, by the pinyin of its list, else of the word package,
    /// else because the character has only one. Throws BuildError at the word's line when that leaves a character of
    /// several readings open, names a reading that the character does not have, or contradicts the word package.
    QList<Syllable> readingsIn(const PickedWord& picked) const;

private:
    /// Which readings a word may go to: any that has room, or only one that has no word yet.
    enum class Offer { ToAll, ToWordless };

    void addWords();
    /// Adds the words of a hand-made list and returns them.
    QSet<QString> addPickedWords(const QString& file, Offer to);
    /// Gives the word to the reading of each of its characters that its pinyin names, one syllable a character.
    void addWord(const QString& word, const QStringList& pinyin, Offer to);
    void putFirst(const Character& character, const QString& cardWord);

    QHash<QChar, QList<Reading>> _readings;
    QHash<QString, QString> _pinyin; ///< The word package's, like "老虎" to "lǎo hǔ".
    QSet<QString> _childWords;       ///< Those of good-words.txt.
};

} // namespace tools
