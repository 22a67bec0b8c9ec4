#include "server/Server.h"

#include <QDir>

namespace server {

Server::Server(Options options)
    : _options(std::move(options)), _accounts(_options.passwordCost),
      _site(_accounts, _options.www, _options.home + "/outbox"),
      _http([this](const Request& request, QTcpSocket& socket) {
          return _options.filter && _options.filter(request, socket) ? std::nullopt : std::optional(respond(request));
      }),
      _matches{MatchListener(directory(), introductions()), MatchListener(directory(), introductions())}
{}

QString Server::start()
{
    // Made here, so that it is private from its first moment; SQLite gives its side files the same rights.
    QFile database(_options.home + "/server.db");
    if (!QDir().mkpath(_options.home) || !database.open(QIODevice::ReadWrite, QFile::ReadOwner | QFile::WriteOwner))
        return QString("Cannot write to the folder '%1'.").arg(_options.home);
    database.close();
    if (!_accounts.open(database.fileName()))
        return QString("Cannot open the database '%1'.").arg(database.fileName());

    const auto busy = [this](quint16 port) {
        return QString("Cannot listen on port %1 of %2; is another server running?")
            .arg(port)
            .arg(_options.address.toString());
    };
    if (!_http.listen(_options.address, _options.port))
        return busy(_options.port);
    for (size_t i = 0; i < _matches.size(); ++i) {
        if (!_matches[i].listen(_options.address, _options.matchPorts[i]))
            return busy(_options.matchPorts[i]);
    }
    return {};
}

/// The account's name is half of what signs in on another device, so another child never sees it.
Lobby::Directory Server::directory()
{
    return [this](int id) {
        if (const auto known = _introduced.find(id); known != _introduced.end())
            return known->second;
        const auto account = _accounts.find(Accounts::By::Id, id).value_or(Accounts::Account());
        return Profile{id, "小朋友", account.value("defheadid", 1).toInt()};
    };
}

Lobby::Introductions Server::introductions()
{
    return [this](const Profile& profile) { _introduced[profile.id] = {profile.id, profile.name, profile.head}; };
}

} // namespace server
