/*
 * Relays a Qt socket's signals as events through queued callbacks held by _connection, which
 * close() revokes, so that a signal still queued from an earlier socket reaches no listener.
 */
#include "platform/net/TcpLink.h"

#include <QCoreApplication>
#include <QTcpSocket>

TcpLink::~TcpLink()
{
    close();
}

void TcpLink::open(const QString& host, quint16 port)
{
    close();
    _socket = new QTcpSocket(QCoreApplication::instance());

    // A socket may signal from within connectToHost() or write(), hence the queue.
    const auto relay = [this](auto signal, Owner::Action action) {
        const Callback<> callback = _connection.owned(std::move(action));
        QObject::connect(
            _socket, signal, _socket, [callback] { callback(); }, Qt::QueuedConnection);
    };
    relay(&QTcpSocket::connected, [this] {
        _socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        dispatch(Connected);
    });
    relay(&QTcpSocket::readyRead, [this] {
        // One readAll() may take the bytes of several queued signals; the later ones then find
        // nothing.
        if (_socket->bytesAvailable() > 0)
            dispatch(Received, {.bytes = _socket->readAll()});
    });
    relay(&QTcpSocket::errorOccurred, [this] {
        // Closing first lets a listener reopen or destroy the link, as nothing here touches it
        // after the event.
        close();
        dispatch(Closed);
    });
    _socket->connectToHost(host, port);
}

void TcpLink::close()
{
    // Comes first, so that nothing flush() or abort() signals gets out as an event.
    _connection.cancelAll();
    if (QTcpSocket* const socket = std::exchange(_socket, nullptr)) {
        socket->flush();
        socket->abort();
        socket->deleteLater();
    }
}

bool TcpLink::isConnected() const
{
    return _socket && _socket->state() == QAbstractSocket::ConnectedState;
}

bool TcpLink::send(const QByteArray& bytes)
{
    if (!isConnected() || _socket->write(bytes) != bytes.size())
        return false;
    _socket->flush();
    return true;
}
