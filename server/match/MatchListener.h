#pragma once

#include "server/match/Lobby.h"

#include <QTcpServer>

#include <list>

namespace server {

/// Carries one lobby's messages over TCP. A connection that sends a bad frame, or stops reading, is closed.
class MatchListener {
public:
    explicit MatchListener(Lobby::Directory directory, Lobby::Introductions introduce = {});
    ~MatchListener();

    /// Port 0 picks a free one. False when the port cannot be had.
    bool listen(const QHostAddress& address, quint16 port) { return _server.listen(address, port); }
    quint16 port() const { return _server.serverPort(); }

private:
    class Connection;

    void accept(QTcpSocket* socket);

    QTcpServer _server;
    std::list<Connection> _connections;
    Lobby _lobby;
};

} // namespace server
