#pragma once

#include "app/match/Ghost.h"
#include "entity/BiyibiHzInfo.h"

#include <optional>

/// Plays the card match on a board of its own, one card a move. From level 2 on it remembers what it has seen.
class GhostCardLogic : public Ghost {
public:
    GhostCardLogic(EventSource& socket, QStringList hzs, int level);

private:
    Millis prepare(int round) override;
    void move() override;
    bool finishRound() override { return _cards.isEmpty(); }
    qsizetype chooseCard() const;

    QStringList _hzs;
    bool _hasMemory;
    /// Those that lie face down.
    QList<BiyibiHzInfo> _cards;
    std::optional<BiyibiHzInfo> _openCard;
    QList<BiyibiHzInfo> _memory;
};
