#pragma once

#include "app/games/QuestionList.h"

#include <QStringList>

#include <optional>

/// The characters on the four answer cards, and which of them is right.
struct Choices {
    static constexpr int COUNT = 4;

    QStringList characters;
    int right = 0;

    /// `hz` among three others of the list, or of the starter characters while the list is short.
    static Choices among(const QuestionList& questions, const QString& hz);
};

/// A word of two characters, one of which is left blank.
struct WordQuestion {
    QString word;
    int blank = 0; ///< 0 or 1.
    Choices choices;

    /// Asks for the character that makes the word `ci` together with `hz`; `asw` holds characters that do not.
    /// Nothing unless the word has two characters and there are enough wrong ones.
    static std::optional<WordQuestion> about(const QString& hz, const QString& ci, const QString& asw);
};
