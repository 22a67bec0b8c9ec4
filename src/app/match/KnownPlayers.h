#pragma once

#include "entity/MatchPlayer.h"

#include <QList>

#include <optional>

/// The players that the server has listed as nearby, in the order in which they are shown.
class KnownPlayers {
public:
    const QList<MatchPlayer>& all() const { return _players; }
    std::optional<MatchPlayer> find(int userid) const;

    void assign(QList<MatchPlayer> players) { _players = std::move(players); }
    /// Puts a newcomer ahead of the first robot account, and of the first player who is further from `ownCode`.
    /// A player who is known already stays as and where it is.
    void insert(const MatchPlayer& player, const QString& ownCode);
    void remove(int userid);

    /// "< 120m", or "> 500m" for all that are far or cannot be placed.
    static QString distanceText(const MatchPlayer& player, const QString& ownCode);

private:
    QList<MatchPlayer> _players;
};
