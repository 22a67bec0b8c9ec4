/*
 * Keeps the players in display order and works out how near they are from their geohashes. A
 * newcomer is placed by comparison with those listed, whose own order is left alone.
 */
#include "app/match/KnownPlayers.h"

#include "com/velmo/locationane/LocationExtension.h"

namespace {

/// Places whose geohashes differ within so many characters are not even measured.
constexpr int DISTRICT_LENGTH = 4;
constexpr int NEAREST = 5;
constexpr int FURTHEST = 500;

// Counts equal characters position by position, not just a common beginning: "abcd" and "axcd"
// give 3.
int closeness(const QString& code, const QString& ownCode)
{
    int equal = 0;
    for (qsizetype i = 0; i < std::min(code.size(), ownCode.size()); ++i)
        equal += code[i] == ownCode[i] ? 1 : 0;
    return equal;
}

} // namespace

std::optional<MatchPlayer> KnownPlayers::find(int userid) const
{
    const auto found = std::ranges::find(_players, userid, &MatchPlayer::userid);
    // Hands out a copy, which stays valid when the list changes.
    return found == _players.end() ? std::nullopt : std::optional(*found);
}

void KnownPlayers::insert(const MatchPlayer& player, const QString& ownCode)
{
    if (find(player.userid))
        return;
    // The smaller pair is the nearer player. Closeness is negated for this: 5 equal characters
    // give -5 and sort before -3, and the measured distance decides only between equals.
    const auto remoteness = [&](const MatchPlayer& other) {
        return std::pair(-closeness(other.locationCode, ownCode),
                         LocationExtension::GetMapDistance(ownCode, other.locationCode));
    };
    // The comparison is strict, so a newcomer goes behind a player who is equally far. If nobody
    // comes after it, it is appended.
    const auto comesAfter = [&](const MatchPlayer& listed) {
        return MatchPlayer::isRobot(listed.userid) || remoteness(listed) > remoteness(player);
    };
    _players.insert(std::ranges::find_if(_players, comesAfter), player);
}

void KnownPlayers::remove(int userid)
{
    _players.removeIf([userid](const MatchPlayer& player) { return player.userid == userid; });
}

QString KnownPlayers::distanceText(const MatchPlayer& player, const QString& ownCode)
{
    // Within the district, 3 metres reads "< 5m", 500 reads "< 500m" and 501 falls through to ">
    // 500m".
    if (!ownCode.isEmpty() && player.locationCode.left(DISTRICT_LENGTH) == ownCode.left(DISTRICT_LENGTH)) {
        if (const int metres = LocationExtension::GetMapDistance(player.locationCode, ownCode); metres <= FURTHEST)
            return QString("< %1m").arg(std::max(metres, NEAREST));
    }
    return QString("> %1m").arg(FURTHEST);
}
