#pragma once

#include "lessons/Course.h"

#include <QHash>

namespace tools {

/// One way to read a character.
struct Reading {
    QChar hanzi;
    Syllable syllable;
    QStringList words; ///< Fit for children, the best first.
    double frequency = 0;
};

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
    /// Every reading that has a word, the commonest first; a character's main reading comes before its others.
    /// Throws BuildError when a common character has no word.
    QList<Reading> entries() const;
    /// Any reading may lose its tone.
    bool allows(QChar hanzi, const Syllable& syllable) const;

private:
    /// Which readings a word may go to: any that has room, or only one that has no word yet.
    enum class Offer { ToAll, ToWordless };

    void addWords();
    void addWord(const QString& word, const QString& pinyin, Offer to);
    void addUnlistedWord(const QString& word, Offer to);
    void putFirst(const Character& character, const QString& cardWord);

    QHash<QChar, QList<Reading>> _readings;
};

} // namespace tools
