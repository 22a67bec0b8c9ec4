/*
 * Starts the household server from the command line and runs it until it is asked to end. main
 * parses the arguments, serverOptions turns them into one Options value or refuses them, and
 * Server::start opens the database and the ports before the event loop begins. A failed start is
 * reported through the same refuse call as a bad option.
 */
#include "platform/core/Clock.h"
#include "platform/core/Program.h"
#include "server/Server.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStandardPaths>

#include <cstdio>

namespace {

void addOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription("The web and match server of drov, for one household.");
    parser.addOptions({
        {"home", "Keeps the database and the outbox in this folder.", "DIR"},
        {"listen", "The address to listen on; 0.0.0.0 opens it to the home network.", "ADDRESS", "127.0.0.1"},
        {"port", "The web server's port.", "N", "8610"},
        {"match-ports", "The ports of the card match and the writing match.", "A,B", "7000,7001"},
    });
}

server::Server::Options serverOptions(const QCommandLineParser& parser)
{
    // QHostAddress reads only numeric addresses, so a host name such as localhost comes out null
    // and is refused.
    const QHostAddress address(parser.value("listen"));
    const auto port = program::parsePort(parser.value("port"));
    const auto matchPorts = program::parsePortPair(parser.value("match-ports"));
    if (address.isNull())
        program::refuse("--listen wants an IP address.");
    if (!port)
        program::refuse("--port wants a number from 1 to 65535.");
    if (!matchPorts)
        program::refuse("--match-ports wants two different ports, like 7000,7001.");

    const QString home =
        parser.isSet("home") ? parser.value("home") : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The order must follow the fields of Options; the password cost and the filter keep their
    // defaults.
    return {home, QCoreApplication::applicationDirPath() + "/www", address, *port, *matchPorts};
}

} // namespace

int main(int argc, char** argv)
{
    // Set first, because the default home folder is built from this name.
    QCoreApplication::setApplicationName("drov-server");
    QCoreApplication::setApplicationVersion(DROV_VERSION);
    const QCoreApplication application(argc, argv);

    QCommandLineParser parser;
    addOptions(parser);
    program::parse(parser, argc, argv);
    const server::Server::Options options = serverOptions(parser);

    // The server needs the clock, so the clock is made first and destroyed last.
    Clock clock;
    server::Server server(options);
    if (const QString failure = server.start(); !failure.isEmpty())
        program::refuse(failure);
    program::whenAskedToEnd([] { QCoreApplication::quit(); });

    std::printf("Listening on %s, port %d; matches on %d and %d. Mail and text messages go to %s/outbox.\n",
                qUtf8Printable(options.address.toString()), options.port, options.matchPorts[0], options.matchPorts[1],
                qUtf8Printable(options.home));
    // A piped stdout is buffered and would hold the line back while the loop runs.
    std::fflush(stdout);
    return QCoreApplication::exec();
}
