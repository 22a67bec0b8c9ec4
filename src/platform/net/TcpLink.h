#pragma once

#include "platform/core/Owner.h"

#include <QByteArray>
#include <QString>

class QTcpSocket;

/// A TCP connection to a server. Its events arrive from the event loop, never inside a call,
/// and a listener may close or destroy the link.
class TcpLink : public EventSource {
public:
    struct Data : Event {
        QByteArray bytes;
    };

    static constexpr EventType<> Connected{"connected"};
    static constexpr EventType<Data> Received{"received"};
    /// Connecting has failed or the connection is lost. close() does not send it.
    static constexpr EventType<> Closed{"closed"};

    TcpLink() = default;
    ~TcpLink();
    TcpLink(const TcpLink&) = delete;
    TcpLink& operator=(const TcpLink&) = delete;

    /// Closes any earlier connection first.
    void open(const QString& host, quint16 port);
    /// What was sent before still goes out.
    void close();

    bool isConnected() const;
    /// False when not connected.
    bool send(const QByteArray& bytes);

private:
    QTcpSocket* _socket = nullptr;
    Owner _connection;
};
