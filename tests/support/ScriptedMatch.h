#pragma once

#include "net/JsonStream.h"
#include "support/MatchRig.h"

#include <QJsonArray>
#include <QTcpServer>

/// The app with the test itself for a match server, so that any message can come at any moment.
class ScriptedMatch : public MatchRig {
public:
    static constexpr const char* PKHZ = "龙舟虎王山谷";
    /// Two people and a robot account.
    static constexpr int ANNA = 20001;
    static constexpr int BEN = 20002;
    static constexpr int ROBOT = 3001;

    explicit ScriptedMatch(int type, Options options = {});

    /// Sends a message and waits until the app has dealt with it.
    void say(const QString& type, const QJsonObject& data = {});
    /// Starts a match against a player named "朵朵". From the lobby, the child first taps random matching,
    /// and what it sends for that is not heard.
    void agreeOnMatch(int oppoentid, const QString& pkhz = PKHZ);
    /// A result in which only the first character has been counted.
    void sayResult(int times);
    /// Opens the nearby players and lists these.
    void openNearby(const QJsonArray& userlist);
    static QJsonObject player(int userid, const QString& username, const QString& locationCode = {}, int headimgid = 2);
    /// Waits until the app has noticed.
    void hangUp();

    /// What the app has sent since the last call: each type, followed by its `oppoentid` and `isok` if it has them.
    QStringList heard();
    /// The `data` of the last message that heard() has taken.
    const QJsonObject& lastData() const { return _lastData; }

private:
    QTcpSocket& peer();
    void letBytesTravel();

    QTcpServer _server;
    QTcpSocket* _peer = nullptr;
    JsonStream _stream;
    QJsonObject _lastData;
    /// Heard already, but not yet taken.
    QStringList _unheard;
};
