#pragma once

#include <QList>
#include <QString>

#include <functional>

/// A character that a game asks about. `id` and `hzid` name its spoken sound.
struct GameQuestion {
    QString hz;
    int id = 0;   ///< The card that it is on.
    int hzid = 0; ///< 0 for the card's first character, 1 for its second.

    bool operator==(const GameQuestion&) const = default;
};

using QuestionList = QList<GameQuestion>;

/// Every character of these cards once, from the first card that has it, in random order.
/// `charactersOf` gives a card's two characters, and nothing for a card that does not exist.
QuestionList questionsOf(const QList<int>& cardIds, const std::function<QString(int)>& charactersOf);
