/*
 * Gives each accepted socket a Connection, which turns its bytes into messages for the lobby and
 * the lobby's answers into JSON. Incoming data goes through a FrameReader to Lobby::receive;
 * answers come back through send, without a frame head. The lobby keeps pointers to connections,
 * so each is dropped there before it is erased.
 */
#include "server/match/MatchListener.h"

#include "server/match/FrameReader.h"

#include <QJsonDocument>
#include <QTcpSocket>

namespace server {
namespace {

constexpr qint64 MOST_UNSENT = 1 << 20;
constexpr qint64 READ_BUFFER = 1 << 16;
constexpr int BACKLOG = 512;

} // namespace

class MatchListener::Connection final : public Peer {
public:
    explicit Connection(QTcpSocket& socket) : _socket(socket) {}

    void send(const QString& type, const QJsonObject& data) override
    {
        // A client that does not read lets its answers pile up; past 1 MiB it is cut off. abort
        // ends the connected state, so the next check leaves the call.
        if (_socket.bytesToWrite() > MOST_UNSENT)
            _socket.abort();
        if (_socket.state() != QAbstractSocket::ConnectedState)
            return;
        _socket.write(QJsonDocument({{"type", type}, {"data", data}}).toJson(QJsonDocument::Compact));
        _socket.flush();
    }

    QString address() const override { return _socket.peerAddress().toString().remove("::ffff:"); }

    void readInto(Lobby& lobby)
    {
        for (const QJsonObject& message : _frames.read(_socket.readAll()))
            lobby.receive(*this, message["type"].toString(), message["data"].toObject());
        // Whole messages ahead of the bad frame have been handled by now.
        if (_frames.isBroken())
            _socket.abort();
    }

private:
    QTcpSocket& _socket;
    FrameReader _frames;
};

MatchListener::MatchListener(Lobby::Directory directory, Lobby::Introductions introduce)
    : _lobby(std::move(directory), std::move(introduce))
{
    _server.setListenBacklogSize(BACKLOG);
    QObject::connect(&_server, &QTcpServer::newConnection, &_server, [this] {
        while (QTcpSocket* socket = _server.nextPendingConnection())
            accept(socket);
    });
}

MatchListener::~MatchListener() = default;

void MatchListener::accept(QTcpSocket* socket)
{
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    socket->setReadBufferSize(READ_BUFFER);
    // A list keeps its elements in place, so the iterator and the lobby's pointer stay good while
    // others come and go.
    const auto connection = _connections.emplace(_connections.end(), *socket);
    QObject::connect(socket, &QTcpSocket::readyRead, &_server, [this, connection] { connection->readInto(_lobby); });

    // Queued, because a socket can find itself closed in the middle of the lobby's work.
    const auto closed = [this, socket, connection] {
        _lobby.drop(*connection);
        _connections.erase(connection);
        // The readyRead handler still holds the erased iterator and must not run again.
        socket->disconnect(&_server);
        socket->deleteLater();
    };
    QObject::connect(socket, &QTcpSocket::disconnected, &_server, closed, Qt::QueuedConnection);
}

} // namespace server
