#pragma once

#include "common/BuildError.h"

#include <QList>

#include <optional>

namespace tools {

/// One syllable of pinyin.
struct Syllable {
    static constexpr int NEUTRAL = 5;

    QString letters; ///< Lower case and without the tone: "hu", "lü".
    int tone = NEUTRAL;

    /// Reads "lǜ", "lü4" or "lv4"; with neither mark nor digit the tone is neutral. Nothing if it is not pinyin.
    static std::optional<Syllable> parse(const QString& text);
    /// The same, but throws BuildError.
    static Syllable read(const QString& text, const Origin& origin);

    QString marked() const;   ///< "lǜ"
    QString numbered() const; ///< "lv4"; the neutral tone is 5.
    QString zhuyin() const;   ///< "ㄌㄩ", without the tone; empty if the letters are not pinyin.

    /// The two halves as children spell them, so that y and w count as initials: "zh" and "uang", "y" and "ü".
    QString initial() const;
    QString rhyme() const;

    bool operator==(const Syllable&) const = default;
};

bool isHanzi(QChar character);

/// The syllables of `pinyin`, which stand apart by spaces or punctuation: one for each Chinese character of `text`.
/// Throws BuildError if one is not pinyin or the counts differ.
QList<Syllable> syllablesOf(const QString& text, const QString& pinyin, const Origin& origin);

} // namespace tools
