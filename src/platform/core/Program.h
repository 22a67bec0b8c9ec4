#pragma once

#include <QString>

#include <array>
#include <functional>
#include <optional>

class QCommandLineParser;

/// What the command-line programs have in common.
namespace program {

/// Prints "name: reason" on the error stream and ends the process with a failure status.
[[noreturn]] void refuse(const QString& reason);

/// Adds --help and --version and answers them; refuses unknown options and stray words.
/// Needs no application object, so it works without a display.
void parse(QCommandLineParser& parser, int argc, char** argv);

std::optional<quint16> parsePort(const QString& text);
/// Two different ports, written "A,B".
std::optional<std::array<quint16, 2>> parsePortPair(const QString& text);

/// Calls `handler` from the event loop when the system asks the process to end (SIGTERM, SIGINT).
void whenAskedToEnd(std::function<void()> handler);

} // namespace program
