/*
 * Carries JSON messages both ways over one TCP link. Outgoing ones all end in emit(), which puts
 * the marker and a zero-padded byte count before the compact JSON; send() adds the player's id on
 * the way, and sendTo() also the opponent's. Incoming bytes pass through _stream, and each object
 * it completes becomes an event named by its "type" field. _isConnect gates both directions: it is
 * set by the link's Connected event and cleared by Closed, connect() and close().
 */
#include "net/SocketClient.h"

#include "platform/core/Trace.h"

#include <QJsonDocument>

SocketClient::SocketClient(Speaker speaker) : _speaker(std::move(speaker))
{
    listen(_link, TcpLink::Connected, [this] {
        _isConnect = true;
        // Half an object left from an earlier connection would otherwise swallow the start of the
        // first message of this one.
        _stream = {};
        trace("match", "connected");
        dispatch(SocketEvent::SOCKET_CONNECT);
    });
    listen(_link, TcpLink::Closed, [this] {
        _isConnect = false;
        dispatch(SocketEvent::SOCKET_DISCONNECT);
    });
    listen(_link, TcpLink::Received, [this](const TcpLink::Data& data) { receive(data.bytes); });
}

void SocketClient::connect(const QString& host, quint16 port)
{
    // Until the link reports Connected, emit() drops what it is given.
    _isConnect = false;
    _link.open(host, port);
}

void SocketClient::close()
{
    _isConnect = false;
    _link.close();
}

void SocketClient::emit(SocketEvent::Type type, const QJsonObject& data)
{
    if (!_isConnect)
        return;
    // The marker takes 6 of the head's 10 bytes, which leaves 4 digits: a body of 57 bytes gets
    // the head VOHEAD0057.
    constexpr qsizetype DIGITS = PACKAGE_HEAD_LENGTH - PACKAGE_HEAD_TEXT.size();
    const QString name = QString::fromUtf8(type.name);
    const QByteArray body = QJsonDocument(QJsonObject{{"type", name}, {"data", data}}).toJson(QJsonDocument::Compact);
    const QByteArray length = QByteArray::number(body.size()).rightJustified(DIGITS, '0');
    // rightJustified() pads but does not cut, so a body of 10000 bytes gives five digits and is
    // caught here; 9999 is the longest that goes out.
    if (length.size() > DIGITS)
        trace("match", name + " is too long to send");
    else if (_link.send(PACKAGE_HEAD_TEXT.toByteArray() + length + body))
        trace("match sent", name);
}

void SocketClient::receive(const QByteArray& bytes)
{
    for (const QJsonObject& message : _stream.read(bytes)) {
        // The event's type is only a view of this string, so it holds no longer than the dispatch.
        const std::string type = message["type"].toString().toStdString();
        // These two names are reserved for the link's own events, so a received message that bears
        // one of them is ignored.
        const bool isLocal = type == SocketEvent::SOCKET_CONNECT || type == SocketEvent::SOCKET_DISCONNECT;
        if (_isConnect && !isLocal) // A listener of the message before may have closed the connection.
            dispatch(SocketEvent::Type{type}, {._data = message["data"].toObject()});
    }
}

void SocketClient::send(SocketEvent::Type type, QJsonObject data)
{
    // Replaces any "userid" the caller put in; `data` is a copy, so the caller's object stays as
    // it was.
    data["userid"] = userid();
    emit(type, data);
}

void SocketClient::sendTo(int oppoentid, SocketEvent::Type type, QJsonObject data)
{
    data["oppoentid"] = oppoentid;
    if (oppoentid > 0)
        send(type, data);
}

void SocketClient::userJoined(const QString& username, QJsonObject info)
{
    // The function must be set, since calling an empty std::function throws.
    info["studyedhz"] = _speaker.studyedhz();
    send(SocketEvent::USER_JOINED, {{"username", username}, {"info", info}});
}

void SocketClient::userLeft()
{
    send(SocketEvent::USER_LEFT);
}

void SocketClient::getNearUser(const QString& locationCode)
{
    if (!locationCode.isEmpty())
        send(SocketEvent::GET_NEAR_USER, {{"locationCode", locationCode}});
}

void SocketClient::pkReady(int oppoentid)
{
    // Uses send() because sendTo() would drop ANY_OPPONENT, which is -1.
    send(SocketEvent::PK_READY, {{"oppoentid", oppoentid}, {"studyedhz", _speaker.studyedhz()}});
}

void SocketClient::pkReadyCancel()
{
    send(SocketEvent::PK_READY_CANCEL);
}

void SocketClient::pkRequest(int oppoentid)
{
    send(SocketEvent::PK_REQUEST, {{"oppoentid", oppoentid}});
}

void SocketClient::pkRequestCancel(int oppoentid)
{
    sendTo(oppoentid, SocketEvent::PK_REQUEST_CANCEL);
}

void SocketClient::pkRequestTimeOut(int oppoentid)
{
    send(SocketEvent::PK_REQUEST_TIME_OUT, {{"oppoentid", oppoentid}});
}

void SocketClient::pkResponse(int oppoentid, bool isok, const QJsonValue& isReady)
{
    // The answer travels as the number 1 or 0, not as a JSON boolean. An undefined `isReady`
    // leaves its key out of the object.
    sendTo(oppoentid, SocketEvent::PK_RESPONSE, {{"isok", isok ? 1 : 0}, {"isready", isReady}});
}

void SocketClient::isPking(int oppoentid)
{
    sendTo(oppoentid, SocketEvent::IS_PKING);
}

void SocketClient::pkComplete(int oppoentid, const QJsonObject& datainfo)
{
    sendTo(oppoentid, SocketEvent::PK_COMPLETE, {{"datainfo", datainfo}});
}

void SocketClient::pkCancel(int oppoentid)
{
    sendTo(oppoentid, SocketEvent::PK_CANCEL);
}
