#pragma once

#include "net/JsonStream.h"
#include "net/SocketEvent.h"
#include "platform/net/TcpLink.h"

/// One player's connection to the match server. Each message received is dispatched as a SocketEvent.
/// What is sent while it is down is dropped. An `oppoentid` of 0 or less means that the other player is gone,
/// and the messages meant for that player alone are then not sent.
class SocketClient : public Owner, public EventSource {
public:
    static constexpr QByteArrayView PACKAGE_HEAD_TEXT = "VOHEAD";
    /// The marker and the digits of the body's length.
    static constexpr int PACKAGE_HEAD_LENGTH = 10;
    static constexpr int ANY_OPPONENT = -1;

    /// For whom the connection speaks.
    struct Speaker {
        int userid = 0;
        /// Asked each time that the studied characters are sent.
        std::function<QString()> studyedhz;
    };

    explicit SocketClient(Speaker speaker);

    int userid() const { return _speaker.userid; }

    /// May be called again after a disconnection.
    void connect(const QString& host, quint16 port);
    /// Dispatches nothing.
    void close();
    bool isConnect() const { return _isConnect; }

    /// A body too long for the head's digits is not sent.
    void emit(SocketEvent::Type type, const QJsonObject& data);

    // The list of nearby players.

    /// `info` holds `courseid`, `locationCode` and `headimgid`; the studied characters are added here.
    void userJoined(const QString& username, QJsonObject info);
    void userLeft();
    void getNearUser(const QString& locationCode);

    // Agreeing on a match.

    void pkReady(int oppoentid = ANY_OPPONENT);
    void pkReadyCancel();
    void pkRequest(int oppoentid);
    void pkRequestCancel(int oppoentid);
    void pkRequestTimeOut(int oppoentid);
    /// `isReady` is the value that came with the challenge.
    void pkResponse(int oppoentid, bool isok, const QJsonValue& isReady);
    void isPking(int oppoentid);

    // Ending it.

    void pkComplete(int oppoentid, const QJsonObject& datainfo);
    void pkCancel(int oppoentid);

private:
    void send(SocketEvent::Type type, QJsonObject data = {});
    void sendTo(int oppoentid, SocketEvent::Type type, QJsonObject data = {});
    void receive(const QByteArray& bytes);

    Speaker _speaker;
    TcpLink _link;
    JsonStream _stream;
    bool _isConnect = false;
};
