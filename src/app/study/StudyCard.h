#pragma once

#include "entity/Rows.h"

#include <QByteArray>

#include <array>
#include <optional>

/// All that a card of the current course shows and says. What its pack lacks is empty.
struct StudyCard {
    static constexpr int SIDES = 2;
    /// A card is told in four steps: the first character, its sentence, the second character, its sentence.
    static constexpr int STEPS = 2 * SIDES;

    struct Side {
        QString hz;
        QString pinyin;
        QString sentence;
        QByteArray sound;
        QByteArray sentenceSound;
        QByteArray picture;
    };

    /// Both give nothing when the course has no such card, or one with fewer than two characters.
    static std::optional<CardRow> rowOf(int cardId);
    static std::optional<StudyCard> read(int cardId);

    static int sideOf(int step) { return step / 2; }
    static bool isSentence(int step) { return step % 2 == 1; }
    const QString& textAt(int step) const;
    const QByteArray& soundAt(int step) const;

    CardRow row;
    std::array<Side, SIDES> sides;
};
