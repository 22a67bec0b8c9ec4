#pragma once

#include "server/match/MatchListener.h"
#include "server/web/WebSite.h"

#include <array>
#include <map>

namespace server {

/// A household's web server and its two match servers. It needs a Clock and a running event loop.
class Server {
public:
    /// Sees each web request first, and returns true when it has dealt with the connection by itself.
    using Filter = std::function<bool(const Request&, QTcpSocket&)>;

    struct Options {
        QString home; ///< Holds the database and the outbox.
        QString www;
        QHostAddress address = QHostAddress::LocalHost;
        /// A port of 0 picks a free one.
        quint16 port = 8610;
        std::array<quint16, 2> matchPorts{7000, 7001};
        secrets::Cost passwordCost = secrets::Cost::Normal;
        Filter filter;
    };

    explicit Server(Options options);

    /// Empty when all is well; else what went wrong, in one line.
    QString start();

    quint16 port() const { return _http.port(); }
    std::array<quint16, 2> matchPorts() const { return {_matches[0].port(), _matches[1].port()}; }
    Accounts& accounts() { return _accounts; }
    /// The answer that a web request gets when no filter takes it.
    Response respond(const Request& request) { return _site.respond(request); }

private:
    Lobby::Directory directory();
    Lobby::Introductions introductions();

    Options _options;
    Accounts _accounts;
    WebSite _site;
    HttpListener _http;
    /// The names and heads that players have given in either lobby, since the server started.
    std::map<int, Profile> _introduced;
    std::array<MatchListener, 2> _matches;
};

} // namespace server
