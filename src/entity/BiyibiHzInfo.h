#pragma once

#include <QString>

/// A match character, and the face that a card of it shows.
struct BiyibiHzInfo {
    enum Face { CARD_TYPE_HZ, CARD_TYPE_IMAGE, CARD_TYPE_SOUND };

    QString hz;
    Face typeGame = CARD_TYPE_HZ;

    bool operator==(const BiyibiHzInfo&) const = default;
};
