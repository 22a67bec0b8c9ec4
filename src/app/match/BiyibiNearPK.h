#pragma once

#include "app/match/KnownPlayers.h"
#include "net/SocketClient.h"
#include "ui/BaseScene.h"
#include "ui/widget/FocusRing.h"

/// Shows the players nearby and challenges the one that is tapped. The child is on the server's list while it is open.
/// Pop it up in the lobby, whose list of players it keeps up to date.
class BiyibiNearPK : public BaseScene {
public:
    BiyibiNearPK(Ref<SocketClient> socket, KnownPlayers& userlist);

    // The lobby passes these on.
    /// `isToOwnChallenge`: the answer is to a challenge or a rematch that this child sent.
    void pkResponse(const MatchPlayer& from, bool isok, bool isToOwnChallenge);
    void onRequestCancel(int oppoentid) { _pending.removeOne(oppoentid); }
    bool isPending(int oppoentid) const { return _pending.contains(oppoentid); }

    void keyHandle(const KeyEvent& e) override;

protected:
    void load() override;
    void completeHandler() override;
    void unload() override;

private:
    void locate();
    void announce(const QString& locationCode);
    void listenToServer();
    void onReconnect();
    void onNearUsers(const QJsonArray& userlist);
    void onUserLeft(int userid);
    void onNoAnswer(int oppoentid, const QString& reason);
    void initNears();
    qsizetype shownEntries() const;
    void moveChoice(Key arrow);
    void choose(qsizetype entry);

    void challenge(const MatchPlayer& player);
    void withdrawChallenges();
    QString nameOf(int oppoentid) const;

    Ref<SocketClient> _socket;
    KnownPlayers& _userlist;
    Ref<Node> _mc;
    QList<Ref<Node>> _entries;
    /// The entry on which Enter challenges.
    qsizetype _choice = 0;
    Ref<FocusRing> _focusRing = make<FocusRing>();
    /// Empty until the device has told its position.
    QString _locationCode;
    /// The place under which the child is on the server's list; empty until then.
    QString _announced;
    Task _fallback;
    /// Who has been challenged and has not answered yet.
    QList<int> _pending;
    Task _robotAnswer;
};
