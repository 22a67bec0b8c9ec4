#pragma once

#include "server/Server.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTemporaryDir>

/// The real server in the test's own process, on free ports, and the ways in which a server can let one down.
class LocalServer {
public:
    enum class Fault {
        None,
        Stall,   ///< Never answers.
        Drop,    ///< Closes the connection.
        Error,   ///< HTTP status 500.
        Rubbish, ///< Status 200, with a body that is nothing the app knows.
        Cut,     ///< Announces the whole answer, sends half, and closes.
        Hang,    ///< Announces the whole answer, sends half, and no more.
    };

    LocalServer();
    ~LocalServer();

    /// With the same data and ports as before.
    void start();
    void stop();

    QString webRoot() const;
    /// "A,B", as in the settings.
    QString matchPorts() const;
    quint16 matchPort(int kind) const { return _matchPorts.at(kind); }
    server::Accounts& accounts() { return _server->accounts(); }

    /// The messages in the outbox, oldest first.
    QStringList outbox() const;

    // `what` is an action's name, or a piece of a path; empty stands for every request.

    void setFault(const QString& what, Fault fault);
    /// Answers with this object, in the proper form, in the server's stead.
    void setAnswer(const QString& what, const QJsonObject& answer);
    /// Answers with exactly these bytes.
    void setBody(const QString& what, const QByteArray& body);
    /// Ends all faults and substitutes.
    void heal() { _overrides.clear(); }

    /// The fields of the requests for that action so far, oldest first.
    QList<QHash<QString, QString>> received(const QString& action) const;
    /// The connections that are being left to wait.
    int stalled() const;
    /// Closes them, so that what waits on them fails.
    void releaseStalled();

private:
    struct Override {
        QString what;
        Fault fault = Fault::None;
        std::optional<QByteArray> body;
    };

    bool intervene(const server::Request& request, QTcpSocket& socket);

    QTemporaryDir _home;
    quint16 _port = 0;
    std::array<quint16, 2> _matchPorts{};
    QList<Override> _overrides; ///< Newest first.
    QList<QHash<QString, QString>> _received;
    QList<QPointer<QTcpSocket>> _stalled;
    std::optional<server::Server> _server;
};
