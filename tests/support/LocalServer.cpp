/*
 * Runs the server on a home folder and ports that outlast each start, and puts intervene() in
 * front of its answers. Tests add overrides, and intervene() looks them up for each request: it
 * either writes a substitute to the socket itself or returns false to leave the request to the
 * server. Connections that get no end are kept in `_stalled` until releaseStalled() aborts them.
 */
#include "support/LocalServer.h"

#include "common/Tool.h"

#include <QJsonDocument>

namespace {

/// A long run must not grow on this account.
constexpr qsizetype REQUESTS_REMEMBERED = 1000;

QByteArray head(int status, qsizetype length)
{
    return QString("HTTP/1.1 %1 X\r\nContent-Length: %2\r\n\r\n").arg(status).arg(length).toLatin1();
}

} // namespace

LocalServer::LocalServer()
{
    start();
}

LocalServer::~LocalServer() = default;

void LocalServer::start()
{
    stop();
    _server.emplace(server::Server::Options{_home.path(), tools::outputPath("www"), QHostAddress::LocalHost, _port,
                                            _matchPorts, server::secrets::Cost::Least,
                                            std::bind_front(&LocalServer::intervene, this)});
    if (const QString failure = _server->start(); !failure.isEmpty())
        throw std::runtime_error(failure.toStdString());
    // The first start passes port 0, which lets the system choose. Later starts ask for the ports
    // kept here, so addresses handed out before a restart still hold.
    _port = _server->port();
    _matchPorts = _server->matchPorts();
}

void LocalServer::stop()
{
    _server.reset();
}

QString LocalServer::webRoot() const
{
    return QString("http://127.0.0.1:%1").arg(_port);
}

QString LocalServer::matchPorts() const
{
    return QString("%1,%2").arg(_matchPorts[0]).arg(_matchPorts[1]);
}

QStringList LocalServer::outbox() const
{
    QStringList messages;
    for (const QString& path : tools::findFiles(_home.filePath("outbox"), "*.txt"))
        messages << QString::fromUtf8(tools::readFile(path));
    return messages;
}

void LocalServer::setFault(const QString& what, Fault fault)
{
    // In front, because intervene() takes the first match. Fault::None without a body therefore
    // lifts an older fault for the same `what`.
    _overrides.prepend({what, fault});
}

void LocalServer::setAnswer(const QString& what, const QJsonObject& answer)
{
    setBody(what, "  " + QJsonDocument(answer).toJson(QJsonDocument::Compact));
}

void LocalServer::setBody(const QString& what, const QByteArray& body)
{
    _overrides.prepend({what, Fault::None, body});
}

QList<QHash<QString, QString>> LocalServer::received(const QString& action) const
{
    auto requests = _received;
    requests.removeIf([&](const auto& fields) { return fields["action"] != action; });
    return requests;
}

int LocalServer::stalled() const
{
    return static_cast<int>(std::ranges::count_if(
        _stalled, [](const auto& socket) { return socket && socket->state() == QAbstractSocket::ConnectedState; }));
}

void LocalServer::releaseStalled()
{
    // The list is emptied first, so nothing that an abort sets off can disturb this loop.
    for (const auto& socket : std::exchange(_stalled, {})) {
        if (socket)
            socket->abort();
    }
}

bool LocalServer::intervene(const server::Request& request, QTcpSocket& socket)
{
    // Noted before any override applies, so received() also counts requests that are then dropped
    // or stalled.
    _received << request.fields;
    if (_received.size() > REQUESTS_REMEMBERED)
        _received.removeFirst();

    const auto found = std::ranges::find_if(_overrides, [&](const Override& candidate) {
        return request.field("action") == candidate.what || request.path.contains(candidate.what);
    });
    if (found == _overrides.end() || (found->fault == Fault::None && !found->body))
        return false;

    const Fault fault = found->fault;
    if (fault == Fault::Cut || fault == Fault::Hang) {
        // The server does handle the request, so its effects stand even though the client gets a
        // broken answer.
        const server::Response real = _server->respond(request);
        const QByteArray whole = real.file.isEmpty() ? real.body : tools::readFile(real.file);
        // Of 1001 bytes, 500 are sent under a header that promises 1001.
        socket.write(head(real.status, whole.size()) + whole.left(whole.size() / 2));
    } else if (fault != Fault::Stall && fault != Fault::Drop) {
        const QByteArray body = found->body.value_or("<html>\x01\xff{rubbish");
        socket.write(head(fault == Fault::Error ? 500 : 200, body.size()) + body);
    }

    // disconnectFromHost() still sends what is written, so the half of a Cut arrives before the
    // close.
    if (fault == Fault::Drop || fault == Fault::Cut)
        socket.disconnectFromHost();
    // A QPointer turns null once its socket is deleted; sweeping here keeps the list short.
    _stalled.removeAll(nullptr);
    if (fault == Fault::Stall || fault == Fault::Hang)
        _stalled << &socket;
    return true;
}
