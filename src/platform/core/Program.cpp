/*
 * Handles the command line and the signals that end the program. parse() returns only if the words
 * are valid and ask for neither help nor version; otherwise the process ends there, through
 * answer() with success or refuse() with status 2. The port parsers return nothing for bad text,
 * and whenAskedToEnd() turns a signal into an ordinary call from the event loop.
 */
#include "platform/core/Program.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

[[noreturn]] void answer(const QString& text)
{
    std::puts(qUtf8Printable(text));
    std::exit(EXIT_SUCCESS);
}

} // namespace

void program::refuse(const QString& reason)
{
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(QCoreApplication::applicationName()), qUtf8Printable(reason));
    // _Exit() runs no destructors or exit handlers and need not flush, so all output streams are
    // flushed by hand.
    std::fflush(nullptr);
    std::_Exit(2);
}

void program::parse(QCommandLineParser& parser, int argc, char** argv)
{
    parser.addOption({{"h", "help"}, "Shows this help."});
    parser.addOption({"version", "Shows the version."});

    QStringList words;
    // The program's own name stays in the list, as the parser skips the first word.
    for (int i = 0; i < argc; ++i)
        words << QString::fromLocal8Bit(argv[i]);
    if (!parser.parse(words))
        refuse(parser.errorText() + " Try --help.");
    if (!parser.positionalArguments().isEmpty())
        refuse(QString("Unexpected '%1'. Try --help.").arg(parser.positionalArguments().first()));

    const QString name = QCoreApplication::applicationName();
    if (parser.isSet("help"))
        answer(parser.helpText().replace("<executable_name>", name).trimmed());
    if (parser.isSet("version"))
        answer(name + ' ' + QCoreApplication::applicationVersion());
}

std::optional<quint16> program::parsePort(const QString& text)
{
    // toUShort() gives 0 for text that is no number or does not fit, such as 70000, so one test
    // covers these and port 0.
    const quint16 port = text.toUShort();
    return port == 0 ? std::nullopt : std::optional(port);
}

std::optional<std::array<quint16, 2>> program::parsePortPair(const QString& text)
{
    const auto first = parsePort(text.section(',', 0, 0));
    // Takes all that follows the first comma: "8000,8001,8002" leaves "8001,8002", which is no
    // number, and the pair is refused.
    const auto second = parsePort(text.section(',', 1));
    if (!first || !second || first == second)
        return std::nullopt;
    return std::array{*first, *second};
}

void program::whenAskedToEnd([[maybe_unused]] std::function<void()> handler)
{
#ifdef Q_OS_UNIX
    // A signal handler may do next to nothing, so it only wakes the event loop through a pipe.
    static std::array<int, 2> ends{};
    // Without a pipe the handler is dropped and the signals keep their former effect.
    if (::pipe(ends.data()) != 0)
        return;
    // The application object must exist by now, as it becomes the notifier's parent.
    auto* notifier = new QSocketNotifier(ends[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [notifier, handler = std::move(handler)] {
        // The byte is left unread in the pipe, so an enabled notifier would fire again and again;
        // this way the handler runs once, however many signals come.
        notifier->setEnabled(false);
        handler();
    });
    for (const int number : {SIGTERM, SIGINT})
        std::signal(number, [](int) { [[maybe_unused]] const auto written = ::write(ends[1], "!", 1); });
#endif
}
