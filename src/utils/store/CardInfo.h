#pragma once

#include "entity/Rows.h"

#include <QList>

#include <optional>

/// The cards of the current course, and which of them have been studied.
class CardInfo {
public:
    CardInfo() = delete;

    /// Opens the current course's database, and puts the starter course on the child's list. False when loaded.
    static bool load();
    static void unload();

    static int total();
    static std::optional<CardRow> info(int id);
    static QList<CardRow> infoAll();
    static QList<CardRow> getCardIdByHz(const QString& hz);

    /// The ids of the studied cards. With `bIncludeFree`, the first six stand in while there are none.
    static QList<int> getStudyCard(bool bIncludeFree = false);
    static QList<int> getDayStudyCard();
    /// How many cards pacing has opened; all of them in free mode.
    static int getOpenCards();
    /// How many of the open cards have not been studied.
    static int getNewCards();

    /// Records the card as studied today, here and on the server.
    static void markStudied(const CardRow& card);
    /// The same for the first card that holds the character, if any does.
    static void markStudiedByHz(const QString& hz);
};
