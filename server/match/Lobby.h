#pragma once

#include "platform/core/Owner.h"
#include "server/match/Robots.h"

#include <QJsonObject>

#include <map>

namespace server {

/// One client's connection, as the lobby sees it.
class Peer {
public:
    virtual void send(const QString& type, const QJsonObject& data) = 0;
    virtual QString address() const = 0;

    /// The id that it first gave, and the only one that it can speak for; 0 until then.
    int id = 0;

protected:
    ~Peer() = default;
};

/// The players of one kind of match: who is nearby, who waits, who has challenged whom, and who plays whom.
class Lobby {
public:
    /// Gives the name and head picture of a player who has not introduced itself in this lobby.
    using Directory = std::function<Profile(int id)>;
    /// Hears of each player who introduces itself, so that the other lobby may know it too.
    using Introductions = std::function<void(const Profile&)>;

    explicit Lobby(Directory directory, Introductions introduce = {})
        : _directory(std::move(directory)), _introduce(std::move(introduce))
    {}

    /// A message that makes no sense is passed over.
    void receive(Peer& peer, const QString& type, const QJsonObject& data);
    /// Call it before the peer goes.
    void drop(Peer& peer);

private:
    struct Player : Owner {
        Peer* peer = nullptr;
        Profile profile;
        QString studied;
        bool isNearby = false;
        Task waiting;                   ///< Active while it waits for any opponent.
        std::map<int, Task> challenges; ///< Those that it has sent, by whom to, each with its time limit.
        int opponent = 0;               ///< In the present or the last match.
        bool isPlaying = false;
    };

    Player* find(int id);
    Player& playerFor(Peer& peer);
    void remove(Player& player);

    void join(Player& player, const QJsonObject& data);
    void leave(Player& player);
    void listNearby(Player& player, const QString& geohash);
    void tellNearby(const Player& about, const QString& type, const QJsonObject& data);

    void ready(Player& player, int wanted);
    void challenge(Player& player, int id);
    void expire(Player& challenger, int id, bool canBeSeen);
    void withdraw(Player& challenger, int id);
    void withdrawAll(Player& challenger);
    void answer(Player& player, int challengerId, bool accepts);
    void decline(const Player& player, int challengerId, const QString& type);

    void startMatch(Player& one, Player& other);
    void startMatch(Player& player, const Profile& robot);
    void enterMatch(Player& player, const Profile& opponent, const QString& characters);
    void complete(Player& player, const QJsonValue& result);
    void abandon(Player& player);
    /// The person on the other side of `player`'s match, unless that one has gone on to something else.
    Player* rivalOf(const Player& player);

    Directory _directory;
    Introductions _introduce;
    std::map<int, Player> _players;
};

} // namespace server
