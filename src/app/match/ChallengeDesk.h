#pragma once

#include "app/match/KnownPlayers.h"
#include "net/SocketClient.h"
#include "platform/display/Node.h"

/// Takes the challenges that reach a lobby: shows one at a time in a dialog, and answers it.
/// Only known players are heard. Accepting merely answers; it is the server that starts the match.
class ChallengeDesk : private Owner {
public:
    static constexpr auto REQUEST_DIALOG_SHOW_TIME = 15s;

    /// `accepting` is called with the challenger just before an acceptance is sent.
    ChallengeDesk(Node& lobby, SocketClient& socket, const KnownPlayers& players, Callback<int> accepting);

    /// A match with that player is agreed: any other challenger is refused.
    void closeFor(int oppoentid);

private:
    void onRequest(const SocketEvent& e);
    void open(const MatchPlayer& challenger);
    void answer(bool isok);
    void close();

    Node& _lobby;
    SocketClient& _socket;
    const KnownPlayers& _players;
    Callback<int> _accepting;
    QJsonValue _isready = -1;
    Ref<Node> _dialog;
    /// Of the open dialog.
    std::optional<int> _challenger;
    Owner _whileOpen;
};
