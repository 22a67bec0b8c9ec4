/*
 * Pairs players for matches and relays what they tell each other. Messages enter through receive,
 * which ties the connection to a player and picks a handler. Two players meet by both waiting, by
 * an accepted challenge or by challenging each other, and all of these end in startMatch; a robot
 * steps in when nobody comes. A challenge lives in its sender's map until it is settled. Each key
 * in such a map names a present player, since remove settles the challenges to a player before
 * erasing it.
 */
#include "server/match/Lobby.h"

#include "base/Json.h"
#include "server/match/MatchCharacters.h"

#include <QJsonArray>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace server {
namespace {

/// After this long alone, a waiting child gets a robot.
constexpr auto ROBOT_DELAY = 5s;
/// A challenge that the other's app cannot show, because it does not know the challenger, is refused after this.
constexpr auto UNSEEN_CHALLENGE_LIFE = 15s;
/// An app that shows a challenge gives up on it by itself, a little before this.
constexpr auto SEEN_CHALLENGE_LIFE = 20s;

constexpr size_t MOST_NEARBY = 30;
constexpr qsizetype LONGEST_NAME = 24;
constexpr qsizetype LONGEST_GEOHASH = 12;

QJsonObject describe(const Profile& profile)
{
    return {{"userid", profile.id},
            {"username", profile.name},
            {"headimgid", profile.head},
            {"locationCode", profile.geohash}};
}

QJsonObject response(const Profile& from, bool accepted)
{
    return {{"oppoentid", from.id}, {"oppoentname", from.name}, {"headimgid", from.head}, {"isok", accepted ? 1 : 0}};
}

/// The longest start of `text` within `most` UTF-16 units that ends between two characters as a reader sees them,
/// so that no emoji, flag or accented letter is cut in two.
QString wholeStart(const QString& text, qsizetype most)
{
    if (text.size() <= most)
        return text;
    // With a limit of 24, an emoji in units 23 and 24, counted from 0, straddles the cut, so the
    // end moves back to 23.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.setPosition(most);
    qsizetype end = characters.isAtBoundary() ? most : characters.toPreviousBoundary();
    if (end <= 0) // A single character longer than the limit keeps at least its whole code points.
        end = text[most].isLowSurrogate() ? most - 1 : most;
    return text.left(end);
}

// Geohashes with a longer common start are usually closer: "wx4g0e" and "wx4g1" share 4. An empty
// one shares 0.
qsizetype sharedPrefix(const QString& a, const QString& b)
{
    return std::ranges::mismatch(a, b).in1 - a.begin();
}

} // namespace

void Lobby::receive(Peer& peer, const QString& type, const QJsonObject& data)
{
    // Ids up to 9000 belong to robots, so no client may speak as one, and a connection cannot
    // change the id that it first gave.
    const int claimed = json::toInt(data["userid"]);
    if (claimed <= robots::LAST_ID || (peer.id != 0 && peer.id != claimed))
        return;
    peer.id = claimed;
    Player& player = playerFor(peer);
    // The fallback of -1 is neither robot nor player: "pk ready" then takes any opponent, and "pk
    // request" gets a refusal.
    const int other = json::toInt(data["oppoentid"], -1);

    if (type == "user joined") {
        join(player, data);
    } else if (type == "user left") {
        leave(player);
    } else if (type == "get near user") {
        listNearby(player, wholeStart(data["locationCode"].toString(), LONGEST_GEOHASH));
    } else if (type == "pk ready") {
        player.studied = data["studyedhz"].toString();
        ready(player, other);
    } else if (type == "pk ready cancel") {
        player.waiting.cancel();
    } else if (type == "pk request") {
        challenge(player, other);
    } else if (type == "pk request cancel") {
        withdraw(player, other);
    } else if (type == "pk response") {
        answer(player, other, json::toInt(data["isok"]) == 1);
    } else if (type == "is pking" || type == "pk request time out") {
        decline(player, other, type);
    } else if (type == "pk complete") {
        complete(player, data["datainfo"]);
    } else if (type == "pk cancel") {
        // An app may undo a pairing that it did not ask for after this one has taken its place.
        if (other == player.opponent)
            abandon(player);
    }
}

void Lobby::drop(Peer& peer)
{
    // After a takeover the id belongs to the newer connection, and the end of the old one must not
    // remove that player.
    if (Player* player = find(peer.id); player && player->peer == &peer)
        remove(*player);
}

Lobby::Player* Lobby::find(int id)
{
    const auto found = _players.find(id);
    return found == _players.end() ? nullptr : &found->second;
}

/// An account is in one place at a time: a second connection takes over, and the first is told.
Lobby::Player& Lobby::playerFor(Peer& peer)
{
    if (Player* known = find(peer.id)) {
        if (known->peer == &peer)
            return *known;
        known->peer->send("user rejoined", {{"ip", peer.address()}});
        remove(*known);
    }
    // Map nodes do not move when others come and go, so the references that the timers hold stay
    // good until this player is erased.
    Player& player = _players[peer.id];
    player.peer = &peer;
    player.profile = _directory(peer.id);
    return player;
}

// Everyone still tied to the player is told before it goes: the rival, those it challenged, those
// who challenged it and the people nearby. Erasing comes last, as `player` refers into the map.
void Lobby::remove(Player& player)
{
    const int id = player.profile.id;
    abandon(player);
    withdrawAll(player);
    for (auto& [challengerId, challenger] : _players) {
        if (challenger.challenges.contains(id))
            answer(player, challengerId, false);
    }
    leave(player);
    _players.erase(id);
}

void Lobby::join(Player& player, const QJsonObject& data)
{
    const QJsonObject info = data["info"].toObject();
    if (const QString name = json::toText(data["username"]); !name.isEmpty())
        player.profile.name = wholeStart(name, LONGEST_NAME);
    player.profile.head = json::toInt(info["headimgid"], player.profile.head);
    player.profile.geohash = wholeStart(info["locationCode"].toString(), LONGEST_GEOHASH);
    player.studied = info["studyedhz"].toString();
    player.isNearby = true;
    if (_introduce)
        _introduce(player.profile);
    player.waiting.cancel(); // Whoever opens the list has stopped waiting, whether or not it has said so.
    tellNearby(player, "user joined", describe(player.profile));
}

void Lobby::leave(Player& player)
{
    if (std::exchange(player.isNearby, false))
        tellNearby(player, "user left", {{"userid", player.profile.id}});
}

void Lobby::listNearby(Player& player, const QString& geohash)
{
    std::vector<Profile> people;
    for (const auto& [id, other] : _players) {
        if (other.isNearby && &other != &player)
            people.push_back(other.profile);
    }
    // Longest shared start first. The people were gathered in id order and the sort is stable, so
    // ties stay in id order.
    std::ranges::stable_sort(people, std::greater(),
                             [&](const Profile& other) { return sharedPrefix(geohash, other.geohash); });
    people.resize(std::min(people.size(), MOST_NEARBY));

    QJsonArray list;
    for (const Profile& person : people)
        list << describe(person);
    // Robots are added after the cut, so they show even when 30 people fill the list.
    for (const Profile& robot : robots::near(geohash))
        list << describe(robot);
    player.peer->send("get near user", {{"userlist", list}});
}

void Lobby::tellNearby(const Player& about, const QString& type, const QJsonObject& data)
{
    for (const auto& [id, other] : _players) {
        if (other.isNearby && &other != &about)
            other.peer->send(type, data);
    }
}

void Lobby::ready(Player& player, int wanted)
{
    if (wanted > 0)
        return challenge(player, wanted);
    // Since a newcomer is paired at once with whoever waits, at most one player in a lobby waits
    // at a time.
    for (auto& [id, other] : _players) {
        if (other.waiting.isActive() && &other != &player)
            return startMatch(player, other);
    }
    // Asking again does not restart the 5 seconds.
    if (!player.waiting.isActive())
        player.waiting = player.after(ROBOT_DELAY, [this, &player] { startMatch(player, robots::any()); });
}

void Lobby::challenge(Player& player, int id)
{
    if (robots::isRobot(id))
        return startMatch(player, robots::withId(id));

    Player* const other = find(id);
    if (!other || other == &player) {
        player.peer->send("pk response", {{"oppoentid", id}, {"isok", 0}});
    } else if (other->challenges.contains(player.profile.id)) {
        startMatch(player, *other); // Each has asked for the other, as after a match.
    } else if (other->isPlaying) {
        player.peer->send("is pking", {{"oppoentid", id}});
    } else {
        const bool canBeSeen = player.isNearby && other->isNearby;
        // canBeSeen is fixed now, so that expire reports in line with the time limit chosen here.
        // Asking the same player again replaces the entry.
        player.challenges[id] = player.after(canBeSeen ? SEEN_CHALLENGE_LIFE : UNSEEN_CHALLENGE_LIFE,
                                             [=, this, &player] { expire(player, id, canBeSeen); });
        other->peer->send("pk request",
                          {{"oppoentid", player.profile.id}, {"isready", player.waiting.isActive() ? 1 : 0}});
    }
}

// The challenged player is told of the withdrawal first. The at() below finds its player, because
// remove settles the challenges to anyone who goes.
void Lobby::expire(Player& challenger, int id, bool canBeSeen)
{
    withdraw(challenger, id);
    if (canBeSeen)
        challenger.peer->send("pk request time out", {{"oppoentid", id}});
    else
        challenger.peer->send("pk response", response(_players.at(id).profile, false));
}

void Lobby::withdraw(Player& challenger, int id)
{
    // Only a challenge still in the map is withdrawn, so one already settled is passed over and
    // nobody is told twice.
    if (auto withdrawn = challenger.challenges.extract(id)) {
        withdrawn.mapped().cancel();
        _players.at(id).peer->send("pk request cancel", {{"oppoentid", challenger.profile.id}});
    }
}

void Lobby::withdrawAll(Player& challenger)
{
    // withdraw erases the entry it is given, so begin is read afresh each round.
    while (!challenger.challenges.empty())
        withdraw(challenger, challenger.challenges.begin()->first);
}

void Lobby::answer(Player& player, int challengerId, bool accepts)
{
    Player* const challenger = find(challengerId);
    if (!accepts)
        decline(player, challengerId, "pk response");
    else if (challenger && challenger->challenges.contains(player.profile.id))
        startMatch(player, *challenger);
    else // It was withdrawn while the answer was on its way.
        player.peer->send("pk request cancel", {{"oppoentid", challengerId}});
}

// `type` tells the challenger why: refused, playing or timed out. Without a pending challenge
// nothing is sent, so late or repeated refusals have no effect.
void Lobby::decline(const Player& player, int challengerId, const QString& type)
{
    Player* const challenger = find(challengerId);
    if (!challenger)
        return;
    if (auto declined = challenger->challenges.extract(player.profile.id)) {
        declined.mapped().cancel();
        challenger->peer->send(type, response(player.profile, false));
    }
}

// Both leave their former matches first. If they were playing each other, the first abandon breaks
// that pairing, so one cancel is sent, not two. The characters are chosen once, so that both get
// the same set.
void Lobby::startMatch(Player& one, Player& other)
{
    abandon(one);
    abandon(other);
    const QString characters = chooseMatchCharacters(one.studied, other.studied);
    enterMatch(one, other.profile, characters);
    enterMatch(other, one.profile, characters);
}

void Lobby::startMatch(Player& player, const Profile& robot)
{
    abandon(player);
    enterMatch(player, robot, chooseMatchCharacters(player.studied, player.studied));
}

void Lobby::enterMatch(Player& player, const Profile& opponent, const QString& characters)
{
    player.waiting.cancel();
    // The challenge to this opponent is taken out quietly; withdrawAll would otherwise send the
    // opponent a cancel just as the match begins.
    if (auto fulfilled = player.challenges.extract(opponent.id))
        fulfilled.mapped().cancel();
    withdrawAll(player);

    player.opponent = opponent.id;
    player.isPlaying = true;
    QJsonObject agreement = response(opponent, true);
    agreement["pkhz"] = characters;
    player.peer->send("pk response", agreement);
}

Lobby::Player* Lobby::rivalOf(const Player& player)
{
    // Robots and 0 are never in the map, so they give no rival. A rival that has moved on no
    // longer points back and is left alone.
    Player* const rival = find(player.opponent);
    return rival && rival->opponent == player.profile.id ? rival : nullptr;
}

void Lobby::complete(Player& player, const QJsonValue& result)
{
    // The opponent stays set after the first result, so the rival's later one still finds its way;
    // a second result from the same player is dropped.
    if (!std::exchange(player.isPlaying, false))
        return;
    if (Player* rival = rivalOf(player))
        rival->peer->send("pk complete", {{"oppoentid", player.profile.id}, {"datainfo", result}});
}

void Lobby::abandon(Player& player)
{
    // Once both results are in, there is no match left to walk out of.
    if (Player* rival = rivalOf(player); rival && (player.isPlaying || rival->isPlaying))
        rival->peer->send("pk cancel", {{"oppoentid", player.profile.id}});
    // Clearing one side is enough to break the pairing, since rivalOf needs both to point at each
    // other.
    player.opponent = 0;
    player.isPlaying = false;
}

} // namespace server
