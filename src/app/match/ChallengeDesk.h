#pragma once

#include "app/match/KnownPlayers.h"
#include "net/SocketClient.h"
#include "platform/display/Input.h"
#include "platform/display/Node.h"
#include "ui/widget/FocusRing.h"

/// Takes the challenges that reach a lobby: shows one at a time in a dialog, and answers it.
/// Only known players are heard. Accepting merely answers; it is the server that starts the match.
class ChallengeDesk : private Owner {
public:
    static constexpr auto REQUEST_DIALOG_SHOW_TIME = 15s;

    /// `accepting` is called with the challenger just before an acceptance is sent.
    ChallengeDesk(Node& lobby, SocketClient& socket, const KnownPlayers& players, Callback<int> accepting);

    /// A match with that player is agreed: any other challenger is refused.
    void closeFor(int oppoentid);
    /// The remote's way to answer the open challenge: Left and Right choose, Enter answers. True when it has
    /// taken the key; BACK is left to the screen beneath.
    bool keyHandle(const KeyEvent& e);

private:
    void onRequest(const SocketEvent& e);
    void open(const MatchPlayer& challenger);
    void answer(bool isok);
    void accept();
    void choose(bool isok);
    void close();

    Node& _lobby;
    SocketClient& _socket;
    const KnownPlayers& _players;
    Callback<int> _accepting;
    QJsonValue _isready = -1;
    Ref<Node> _dialog;
    /// Of the open dialog.
    std::optional<int> _challenger;
    /// Where Enter answers: at first on accepting, since a child who is asked to play most often wants to.
    bool _choosesYes = true;
    Ref<FocusRing> _focusRing = make<FocusRing>();
    Owner _whileOpen;
};
