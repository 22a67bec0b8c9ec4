#pragma once

#include "sound/Speech.h"

#include <QHash>

namespace tools {

/// How the words in the courses' texts are read: as content/dictionary/readings.txt settles them, and otherwise as
/// the word package reads them.
class WordReadings {
public:
    /// Throws BuildError at a line of the table that is not a word followed by its pinyin.
    static const WordReadings& load();

    /// The table's words as it writes them, in its order.
    const QList<speech::Utterance>& settled() const { return _table; }

    /// Throws BuildError, at the phrase's origin, at a syllable that contradicts a word that the phrase holds, and at
    /// one of the characters that the table names that stands in no known word.
    void check(const speech::Utterance& phrase) const;

private:
    struct Word {
        QList<Syllable> syllables;
        Origin origin; ///< Its line in the table.
    };

    WordReadings();

    QList<speech::Utterance> _table;
    QHash<QString, Word> _settled;
    qsizetype _longestSettled = 0;
    QString _settledCharacters; ///< Those that a word must settle wherever they stand.
    QHash<QString, QList<Syllable>> _package;
};

} // namespace tools
