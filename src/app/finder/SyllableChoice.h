#pragma once

#include <QStringList>

#include <functional>
#include <optional>

/// The initial, final and tone chosen on the pinyin keyboard, and which keys still lead to a syllable.
/// Keys are named by their place in their list.
class SyllableChoice {
public:
    static const QStringList INITIALS;
    static const QStringList FINALS;
    static constexpr int TONES = 4;

    /// The known syllables that begin with a text, written like "lv4".
    using Lookup = std::function<QStringList(const QString& start)>;

    enum class Outcome { Chosen, Cleared, Unchanged, Refused };

    explicit SyllableChoice(Lookup syllables) : _syllables(std::move(syllables)) {}

    /// Starts afresh with that initial, or with none when it was the chosen one.
    Outcome chooseInitial(int index);
    Outcome chooseFinal(int index);
    Outcome chooseTone(int index);

    std::optional<int> initialKey() const { return _initial; }
    std::optional<int> finalKey() const { return _final; }
    std::optional<int> toneKey() const { return _tone; }

    bool allowsFinal(int index) const;
    /// True for every tone until a final is chosen.
    bool allowsTone(int index) const;

    /// The choice as a child writes it, without its tone: "lü", but "ju".
    QString spelling() const { return spellingWith(_final); }
    /// The choice as databases and sound files name it: "lv4".
    QString noTonePy() const;

private:
    QString initialText() const;
    bool dropsDots() const;
    QString spellingWith(std::optional<int> finalIndex) const;
    QString keyOf(std::optional<int> finalIndex, std::optional<int> toneIndex) const;

    Lookup _syllables;
    std::optional<int> _initial;
    std::optional<int> _final;
    std::optional<int> _tone;
    QStringList _pyGroup;     ///< The syllables that begin with the initial, without their tones.
    QStringList _pyGroupTone; ///< Those that begin with the initial and the final.
};
