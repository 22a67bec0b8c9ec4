#pragma once

#include <QHash>
#include <QHostAddress>
#include <QString>

#include <functional>
#include <memory>

class QTcpSocket;

namespace server {

struct Request {
    /// A field of the form or the query; empty when it is missing.
    QString field(const QString& name) const { return fields.value(name); }
    bool has(const QString& name) const { return fields.contains(name); }

    bool isPost = false;
    QString path;
    QHash<QString, QString> fields;
    QHash<QString, QString> cookies;
    /// The address under which the client reached the server, like "http://192.168.1.5:8610".
    QString origin;
};

struct Response {
    int status = 200;
    QByteArray contentType = "text/plain; charset=utf-8";
    QByteArray body;
    QString file; ///< When set, it is sent in place of the body.
    QByteArray cookie;
};

/// Speaks HTTP on one port. It turns away requests that are malformed, too large or too slow.
class HttpListener {
public:
    /// Returns the response; or nothing, once it has dealt with the connection by itself.
    using Handler = std::function<std::optional<Response>(const Request&, QTcpSocket&)>;

    explicit HttpListener(Handler handler);
    ~HttpListener();

    /// Port 0 picks a free one. False when the port cannot be had.
    bool listen(const QHostAddress& address, quint16 port);
    quint16 port() const { return _port; }

private:
    class Engine;
    std::unique_ptr<Engine> _engine;
    quint16 _port = 0;
};

} // namespace server
