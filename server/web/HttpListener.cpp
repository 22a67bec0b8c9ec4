/*
 * Puts limits on size and time around Qt's HTTP server and turns its requests into the plain
 * Request that a handler takes. GuardedServer makes a GuardedSocket for each connection, which
 * counts the incoming bytes and runs a deadline. Once Qt has parsed a whole request, Engine stops
 * that watch, calls the handler and sends its response.
 */
#include "server/web/HttpListener.h"

#include "platform/core/Owner.h"

#include <QAbstractHttpServer>
#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace server {
namespace {

constexpr qint64 LARGEST_REQUEST = 1 << 20;
constexpr auto LONGEST_WAIT = 30s;

/// Qt's server buffers a request of any size for any time, and drops a malformed one without a word.
class GuardedSocket final : public QTcpSocket {
public:
    explicit GuardedSocket(QObject* parent) : QTcpSocket(parent)
    {
        // Bounds what waits in memory, yet leaves room above LARGEST_REQUEST for watch() to notice
        // an excess.
        setReadBufferSize(2 * LARGEST_REQUEST);
        // Slots run in the order they were connected, so watch() counts the bytes before a slot
        // connected later can read them.
        connect(this, &QTcpSocket::readyRead, this, [this] { watch(); });
    }

    // Resets the watch, so that the next request on the same connection starts with a full
    // allowance of bytes and time.
    void requestIsComplete()
    {
        _received = 0;
        _deadline.cancel();
    }

    void disconnectFromHost() override
    {
        // Bytes counted but no complete request means that the connection is being dropped in the
        // middle of one, so the client gets a status first.
        if (_received > 0)
            refuse("400 Bad Request");
        else
            QTcpSocket::disconnectFromHost();
    }

private:
    void watch()
    {
        _received += bytesAvailable();
        if (_received > LARGEST_REQUEST)
            refuse("413 Content Too Large");
        else if (!_deadline.isActive())
            _deadline = _owner.after(LONGEST_WAIT, [this] { refuse("408 Request Timeout"); });
    }

    void refuse(const QByteArray& status)
    {
        // The count must be 0 and the deadline cancelled before the connection closes, or the same
        // request could be refused twice.
        requestIsComplete();
        readAll();
        if (state() == ConnectedState)
            write("HTTP/1.1 " + status + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        // Calls the base class directly, as the override could lead back here. Qt still sends what
        // has been written before it closes.
        QTcpSocket::disconnectFromHost();
    }

    qint64 _received = 0;
    Task _deadline;
    Owner _owner;
};

class GuardedServer final : public QTcpServer {
protected:
    void incomingConnection(qintptr descriptor) override
    {
        // Engine casts its sockets to GuardedSocket without a check, so no other kind may be made
        // here.
        auto* socket = new GuardedSocket(this);
        socket->setSocketDescriptor(descriptor);
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        addPendingConnection(socket);
    }
};

void addPairs(const QByteArray& text, char separator, QHash<QString, QString>& pairs)
{
    const auto decode = [](const QByteArray& part) {
        // A plus sign becomes a space before the percent codes are decoded, so "x+y%2B" gives "x
        // y+". Trimming removes the space that follows a semicolon between cookies.
        return QUrl::fromPercentEncoding(part.trimmed().replace('+', ' '));
    };
    for (const QByteArray& pair : text.split(separator)) {
        // Parts without a name or an equals sign are skipped. When a name occurs twice, the last
        // value wins.
        if (const auto equals = pair.indexOf('='); equals > 0)
            pairs[decode(pair.left(equals))] = decode(pair.mid(equals + 1));
    }
}

QString originOf(const QHttpServerRequest& request, const QTcpSocket& socket)
{
    QUrl url("http://" + QString::fromLatin1(request.value("Host")), QUrl::StrictMode);
    // Without a usable Host header, the local end of the connection serves as the address.
    if (!url.isValid() || url.host().isEmpty()) {
        url = QUrl("http:");
        url.setHost(socket.localAddress().toString());
        url.setPort(socket.localPort());
    }
    return url.toString(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

Request translate(const QHttpServerRequest& raw, const QTcpSocket& socket)
{
    Request request{.isPost = raw.method() == QHttpServerRequest::Method::Post,
                    .path = raw.url().path(),
                    .origin = originOf(raw, socket)};
    // The query stays encoded until addPairs() has split it, so an encoded "&" remains part of its
    // value. A POST takes its fields from the body alone.
    addPairs(request.isPost ? raw.body() : raw.url().query(QUrl::FullyEncoded).toLatin1(), '&', request.fields);
    addPairs(raw.value("Cookie"), ';', request.cookies);
    return request;
}

void send(const Response& response, QHttpServerResponder responder)
{
    const auto status = static_cast<QHttpServerResponder::StatusCode>(response.status);
    // A file takes precedence over the body, and goes out without the cookie.
    if (!response.file.isEmpty()) {
        auto* file = new QFile(response.file);
        responder.write(file, response.contentType, status); // The responder deletes the file later.
        // The transfer ends with the file. It must not outlive the socket, to which it would go on writing.
        file->setParent(responder.socket());
        return;
    }
    responder.writeStatusLine(status);
    responder.writeHeader("Content-Type", response.contentType);
    responder.writeHeader("Content-Length", QByteArray::number(response.body.size()));
    if (!response.cookie.isEmpty())
        responder.writeHeader("Set-Cookie", response.cookie);
    responder.writeBody(response.body);
}

} // namespace

class HttpListener::Engine final : public QAbstractHttpServer {
public:
    explicit Engine(Handler handler) : _handler(std::move(handler)) {}

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override
    {
        // Comes before the handler, which may close the connection itself; with bytes still
        // counted, that would send a 400.
        static_cast<GuardedSocket*>(socket)->requestIsComplete();
        using Method = QHttpServerRequest::Method;
        // Returning false makes Qt call missingHandler(), which answers 405.
        if (request.method() != Method::Get && request.method() != Method::Post)
            return false;
        if (const auto response = _handler(translate(request, *socket), *socket))
            send(*response, makeResponder(request, socket));
        return true;
    }

    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override
    {
        send({.status = 405}, makeResponder(request, socket));
    }

private:
    Handler _handler;
};

HttpListener::HttpListener(Handler handler) : _engine(std::make_unique<Engine>(std::move(handler))) {}

// Defined here because Engine is incomplete in the header, where unique_ptr could not delete it.
HttpListener::~HttpListener() = default;

bool HttpListener::listen(const QHostAddress& address, quint16 port)
{
    auto server = std::make_unique<GuardedServer>();
    if (!server->listen(address, port))
        return false;
    _port = server->serverPort();
    // The engine takes ownership of the server, which must already be listening. The port is read
    // before the pointer is given up.
    _engine->bind(server.release());
    return true;
}

} // namespace server
