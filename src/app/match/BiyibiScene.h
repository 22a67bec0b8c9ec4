#pragma once

#include "app/match/ChallengeDesk.h"
#include "ui/BaseScene.h"
#include "ui/widget/FocusRing.h"

#include <QSet>

/// The lobby of one kind of match. It keeps the connection to the match server and finds an opponent.
/// During a match it is off the display, but stays listed and listening.
class BiyibiScene : public BaseScene {
public:
    static constexpr int CARD_MATCH = 0;
    static constexpr int WRITING_MATCH = 1;
    static constexpr int NO_OPPONENT = -1;

    // What all scenes of a match go by. Each new lobby sets it afresh.
    static inline int _type = CARD_MATCH;
    /// NO_OPPONENT once the opponent has quit or left, or the connection was lost.
    static inline int _opponentId = NO_OPPONENT;
    static inline QString _opponentName;
    static inline int _opponentHeadid = 1;
    /// The match characters.
    static inline QString _pkStudyHz;

    explicit BiyibiScene(int type);

    static bool isCardMatch() { return _type == CARD_MATCH; }
    /// "对方" once the name has been lost with the connection.
    static QString shownOpponentName() { return _opponentName.isEmpty() ? "对方" : _opponentName; }
    /// Leads into a match against that player, in place of any result screen.
    static void startMatch(const Ref<SocketClient>& socket, const MatchPlayer& opponent);
    static void showRefusal(const QString& name);
    /// The child has asked the server for a match with that player, or with anyone for NO_OPPONENT.
    static void expectMatch(int oppoentid);
    /// Passes a key to the challenge that is open, if any, wherever it shows; true when it has taken it.
    static bool answerChallenge(const KeyEvent& e);
    /// Has the lobby, if there is one, show today's wins and losses again.
    static void updateUserRecord();

    void keyHandle(const KeyEvent& e) override;
    Role role() const override { return Role::MatchLobby; }

protected:
    void load() override;
    void completeHandler() override;
    void unload() override;
    void tishiHandler(int count) override;

private:
    void clickHandler(const QString& name);
    void choose(int choice);
    void editNickname();
    void showNickname();
    void matchAtRandom();
    void leaveRandomWait();
    void askForNearby();
    void openNearby();

    void listenToServer();
    void connect();
    void onDisconnect();
    void onRequestCancel(int oppoentid);
    void onResponse(const SocketEvent& e);
    bool hasAskedFor(int oppoentid) const;
    void onRejoined(const QString& ip);

    Ref<Node> _mc;
    Ref<SocketClient> _socket;
    KnownPlayers _players;
    std::optional<ChallengeDesk> _challenges;
    bool _isMatching = false;
    /// Where Enter acts, in CHOICES: at first on random matching.
    int _choice = 1;
    Ref<FocusRing> _focusRing = make<FocusRing>();
    /// Those whom the child has challenged or accepted and who may still agree; the nearby list keeps its own.
    QSet<int> _asked;
    /// Those among them whose challenge the child accepted, who need not be told that their answer is yes.
    QSet<int> _acceptedFrom;
};
